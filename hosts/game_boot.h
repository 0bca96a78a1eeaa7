#pragma once
// What both hosts do before the first frame: register the game's component types and
// settle the device facts, then load the first scene.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
};

// --language: the usual codes of the game's five languages (zh-Hans, zh-Hant, ja, th, vi)
// or an engine language number (0 to 42); none for anything else.
std::optional<int> LanguageOption(std::string_view text);
extern const char* const kLanguageChoices;  // for the error that lists them

void RegisterGameTypes();
// False, with the reason logged, when the fixture record cannot be read, the store cannot
// be opened or the scene is missing.
bool Boot(const BootOptions& options);
void Shutdown();

}  // namespace temple
