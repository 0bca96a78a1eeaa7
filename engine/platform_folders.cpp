/*
 * Keeps the three paths in one record shared by the whole process. An empty path means "not set",
 * so setting an empty one brings the default back, and defaults are worked out at each read. No
 * folder is created here.
 */
#include "engine/platform_folders.h"

#include "engine/resources.h"

namespace engine {

namespace {

struct Folders {
  std::filesystem::path persistent;
  std::filesystem::path install;
  std::filesystem::path temporary;
};

Folders& Held() {
  static Folders folders;
  return folders;
}

std::filesystem::path SystemTemporary(const char* name) {
  // With an error code the lookup does not throw; a failure falls back to /tmp.
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  return (ec ? std::filesystem::path("/tmp") : base) / name;
}

}  // namespace

void PlatformFolders::SetPersistent(std::filesystem::path folder) { Held().persistent = std::move(folder); }
void PlatformFolders::SetInstall(std::filesystem::path folder) { Held().install = std::move(folder); }
void PlatformFolders::SetTemporary(std::filesystem::path folder) { Held().temporary = std::move(folder); }

std::filesystem::path PlatformFolders::Persistent() {
  return Held().persistent.empty() ? SystemTemporary("temple") : Held().persistent;
}

std::filesystem::path PlatformFolders::Install() {
  // Asks for the resource root each time, so the default follows a root that changes later.
  return Held().install.empty() ? Resources::Root() / "StreamingAssets" : Held().install;
}

std::filesystem::path PlatformFolders::Temporary() {
  return Held().temporary.empty() ? SystemTemporary("temple-cache") : Held().temporary;
}

void PlatformFolders::Reset() { Held() = Folders{}; }

}  // namespace engine
