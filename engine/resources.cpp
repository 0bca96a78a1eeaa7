/*
 * Turns extensionless resource paths into files under two roots and keeps the JSON parsed from
 * them. A load goes from the path check through Resolve to the raw text and then the parser, and
 * only a successful parse enters the cache. Setting either root empties the cache and raises the
 * version, so a pointer from LoadJson holds only until the next clear.
 */
#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/json_text.h"
#include "engine/log.h"

namespace engine {
namespace {

struct ResourceState {
  std::filesystem::path root = "assets";
  std::filesystem::path builtRoot = TEMPLE_BUILT_ASSETS_DIR;
  // The transparent comparator lets LoadJson look up a string_view without building a string
  // first.
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> jsonCache;
  unsigned long version = 0;
};

ResourceState& S() {
  static ResourceState s;
  return s;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  S().root = std::move(root);
  ClearCache();
}

const std::filesystem::path& Resources::Root() { return S().root; }

void Resources::SetBuiltRoot(std::filesystem::path root) {
  S().builtRoot = std::move(root);
  ClearCache();
}

const std::filesystem::path& Resources::BuiltRoot() { return S().builtRoot; }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The "<=" lets a trailing slash be seen: for "a/" the start becomes 2, equal to the size, and
  // the empty last part is refused, as is the one in "a//b".
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) {
  if (!IsSafePath(path)) {
    Log::Error("refused resource path \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  // Roots are the outer loop, so any extension under the first root beats every extension under
  // the second: X.txt in the root is chosen over X.json in the built root.
  for (const std::filesystem::path* root : {&S().root, &S().builtRoot}) {
    if (root->empty()) continue;
    for (const std::string& ext : extensions) {
      std::filesystem::path file = *root / (std::string(path) + ext);
      // With an error code passed, a file system failure counts as "no such file" instead of
      // throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Resolve(path, {".json", ".txt", ".bytes", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const nlohmann::json* Resources::LoadJson(std::string_view path, std::string* error) {
  ResourceState& s = S();
  // Failures are not kept, so a resource that was missing or broken is read again at the next
  // call.
  if (const auto it = s.jsonCache.find(path); it != s.jsonCache.end()) return it->second.get();
  std::string why;
  const auto text = LoadText(path);
  std::optional<nlohmann::json> parsed;
  if (!text)
    why = "no resource \"" + std::string(path) + "\"";
  else
    parsed = JsonText::Parse(*text, FileName(path, {".json", ".txt", ".bytes", ""}), why);
  if (!parsed) {
    if (error)
      *error = why;
    else if (text)
      Log::Error(why);
    return nullptr;
  }
  auto kept = std::make_unique<nlohmann::json>(std::move(*parsed));
  // Taken before the owner moves into the map; the document itself stays where it is on the heap,
  // so the pointer remains good as other entries are added.
  const nlohmann::json* result = kept.get();
  s.jsonCache.emplace(std::string(path), std::move(kept));
  return result;
}

std::string Resources::FileName(std::string_view path, const std::vector<std::string>& extensions) {
  if (IsSafePath(path))
    for (const std::string& ext : extensions) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(S().root / (std::string(path) + ext), ec)) return std::string(path) + ext;
    }
  return std::string(path);
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
  std::vector<std::string> paths;
  if (!IsSafePath(folder)) return paths;
  for (const std::filesystem::path* root : {&S().root, &S().builtRoot}) {
    if (root->empty()) continue;
    std::error_code ec;
    const std::filesystem::path dir = *root / std::filesystem::path(std::string(folder));
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::string path = std::string(folder) + "/" + entry.path().stem().string();
      // The same name in both roots gives the same path, so the second is dropped here.
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
  }
  // Directory iteration has no fixed order; sorting makes the list the same on every run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Resources::ClearCache() {
  S().jsonCache.clear();
  ++S().version;
}

unsigned long Resources::CacheVersion() { return S().version; }

}  // namespace engine
