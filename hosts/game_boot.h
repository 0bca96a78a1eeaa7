#pragma once
// What both hosts do before the first frame: register the game's component types and
// settle the device facts, then load the first scene.
#include <filesystem>
#include <optional>
#include <string>

#include "frame/save/user_data.h"

namespace temple {

struct BootOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir = TEMPLE_ASSETS_DIR;
  std::string firstScene = "Startup";
  int language = -1;  // engine system-language code; -1 keeps the device's
  unsigned long long seed = 1;
  // A plain JSON save record to start from, stored through the save codec before the
  // first scene; empty: the data folder as it is.
  std::filesystem::path record{};
  // The record's contents once ReadStartFiles has read them.
  std::optional<UserData> fixture{};
};

void RegisterGameTypes();
// The data folder (made when missing) and its log, opened before anything else so that
// every error of the start reaches the log, then the fixture record read whole (from the
// resources' root, for the save codec's settings): a broken one touches nothing. False, with the reason logged, when either cannot be used; the
// hosts call it before any window opens.
bool ReadStartFiles(BootOptions& options);
// False, with the reason logged, when the start files cannot be read (ReadStartFiles, for
// options that have not been through it), the store cannot be opened or the scene is
// missing.
bool Boot(const BootOptions& options);
void Shutdown();

}  // namespace temple
