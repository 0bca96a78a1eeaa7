#pragma once
// Files installed with the game beside the built-in resources: the install's read-only
// data folder (PlatformFolders::Install, "StreamingAssets" under the resource root).
#include <filesystem>
#include <string>

namespace engine {

class InstallFiles {
 public:
  static std::filesystem::path Root();
  // The text of a file below the folder; the empty text, with "File not exist at: <path>"
  // logged as an error, when there is none.
  static std::string ReadAllText(const std::string& path);
};

}  // namespace engine
