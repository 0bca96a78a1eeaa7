#pragma once
// The three folders a host hands the game: the player's writable data folder, the
// install's read-only data folder ("StreamingAssets" under the resource root unless the
// host names another) and a temporary cache the system may empty. The hosts set them at
// boot; tests point them at folders of their own.
#include <filesystem>

namespace engine {

class PlatformFolders {
 public:
  static void SetPersistent(std::filesystem::path folder);
  static void SetInstall(std::filesystem::path folder);
  static void SetTemporary(std::filesystem::path folder);

  // Until a host sets it: "temple" under the system's temporary folder.
  static std::filesystem::path Persistent();
  // Until a host sets it: "StreamingAssets" under the resource root.
  static std::filesystem::path Install();
  // Until a host sets it: "temple-cache" under the system's temporary folder.
  static std::filesystem::path Temporary();

  // Back to the defaults above.
  static void Reset();
};

}  // namespace engine
