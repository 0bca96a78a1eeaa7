#pragma once
// What both hosts do before the first frame: register the game's component types and
// settle the device facts, then load the first scene.
#include <filesystem>
#include <string>

namespace temple {

struct BootOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir = TEMPLE_ASSETS_DIR;
  std::string firstScene = "Startup";
  int language = -1;  // engine system-language code; -1 keeps the device's
  unsigned long long seed = 1;
};

void RegisterGameTypes();
// False, with the reason logged, when the store cannot be opened or the scene is missing.
bool Boot(const BootOptions& options);
void Shutdown();

}  // namespace temple
