#pragma once
// Built-in resources: files under the resource root, addressed by a path without
// extension ("Scenes/GameScene", "UI/Prefab/UIMainPanel"), and under the built root,
// searched second, which holds what the build makes from the sources (the rasterised
// sprite atlases). Paths that try to leave a root are refused.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  // Empty: no second root. Starts as the build's own (TEMPLE_BUILT_ASSETS_DIR).
  static void SetBuiltRoot(std::filesystem::path root);
  static const std::filesystem::path& BuiltRoot();

  // The file for a resource path, trying each extension in turn under the root, then
  // under the built root; none when the path is unsafe (absolute, "..", backslash, drive letter, NUL) or no file exists.
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      const std::vector<std::string>& extensions);
  static bool IsSafePath(std::string_view path);

  static std::optional<std::string> LoadText(std::string_view path);  // .json, .txt, .bytes
  // Parsed once and kept; none (with an error logged) when absent or malformed. With
  // `error`, nothing is logged and the reason is written there instead: a missing
  // resource by its path, broken JSON as "FILE:LINE:COLUMN: what".
  static const nlohmann::json* LoadJson(std::string_view path, std::string* error = nullptr);
  // The file name a resource path stands for ("Scenes/GameScene.json"), for messages;
  // the path itself when no such file exists.
  // The resource paths of every JSON file directly in a folder ("AnimationCurves" gives
  // "AnimationCurves/Bounce", ...), from both roots, each name once (the first root
  // wins), sorted; none for an unsafe path.
  static std::vector<std::string> ListFolder(std::string_view folder);
  static std::string FileName(std::string_view path, const std::vector<std::string>& extensions = {".json"});
  static void ClearCache();
  // Rises whenever the cache is cleared (a root set included): what is made from the
  // files read holds while it stays the same.
  static unsigned long CacheVersion();
};

}  // namespace engine
