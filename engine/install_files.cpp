/*
 * Reads a whole file below the install folder into a string; the binary mode keeps its bytes and
 * line ends as they are on disk.
 */
#include "engine/install_files.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/platform_folders.h"

namespace engine {

std::filesystem::path InstallFiles::Root() { return PlatformFolders::Install(); }

std::string InstallFiles::ReadAllText(const std::string& path) {
  const std::filesystem::path full = Root() / path;
  std::ifstream file(full, std::ios::binary);
  if (!file) {
    Log::Error("File not exist at: " + full.string());
    return "";
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace engine
