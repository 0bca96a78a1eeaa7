/*
 * Reads both platform folders from the engine together on first use and keeps them in one shared
 * optional until Forget empties it.
 */
#include "content/file/platform.h"

#include <optional>

#include "engine/platform_folders.h"

namespace {

struct Folders {
  std::string streamingAssets;
  std::string persistentData;
};

std::optional<Folders>& Held() {
  static std::optional<Folders> folders;
  return folders;
}

// The references handed out point into the held value, so they must not be used after Forget.
const Folders& Read() {
  if (!Held())
    Held() = Folders{engine::PlatformFolders::Install().generic_string(),
                     engine::PlatformFolders::Persistent().generic_string()};
  return *Held();
}

}  // namespace

const std::string& Platform::STREAMING_ASSETS_PATH() { return Read().streamingAssets; }
const std::string& Platform::PERSISTENT_DATA_PATH() { return Read().persistentData; }
void Platform::Forget() { Held().reset(); }
