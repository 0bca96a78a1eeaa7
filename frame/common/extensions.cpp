#include "frame/common/extensions.h"

#include <filesystem>
#include <fmt/format.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Stripped(std::string path) {
  while (!path.empty() && (path.back() == '/' || path.back() == '\\' || path.back() == ' ')) path.pop_back();
  return path;
}

// A rename across file systems fails; the file is then copied and the original removed.
void MoveFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::remove(from);
}

}  // namespace

void Extensions::MoveDirectory(const std::string& source, const std::string& target) {
  const fs::path from(Stripped(source));
  const fs::path to(Stripped(target));
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file()) files.push_back(entry.path());
  for (const fs::path& file : files) {
    // The file's place below the source, so that only the leading source path is replaced.
    const fs::path destination = to / file.lexically_relative(from);
    fs::create_directories(destination.parent_path());
    if (fs::exists(destination)) fs::remove(destination);
    MoveFile(file, destination);
  }
  fs::remove_all(from);
}

std::string Extensions::GetOstrelDateString(const engine::CivilTime& time) {
  return fmt::format("{}{:02}{:02}{:02}{:02}{:02}", time.year, time.month, time.day, time.hour, time.minute, time.second);
}
