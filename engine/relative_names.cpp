/*
 * Checks a name as text, segment by segment, without touching the file system.
 */
#include "engine/relative_names.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  bool below = false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    // Refused wherever it stands: "a/../b" fails although it would stay below the folder.
    if (segment == "..") return false;
    if (!segment.empty() && segment != ".") below = true;
    start = end + 1;
  }
  // False for "." or "./", which name the folder itself.
  return below;
}

}  // namespace engine
