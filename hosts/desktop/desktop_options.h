#pragma once
// The desktop host's command line: the headless host's boot options, the window's size,
// and the screenshot or script run.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/game_boot.h"

namespace temple::desktop {

struct DesktopOptions {
  BootOptions boot;
  int width = 540, height = 960;
  std::filesystem::path screenshot;  // empty: play in the window
  float after = 0;                   // game seconds before the screenshot
  std::filesystem::path script;      // a harness script run at fixed steps instead of play
  bool help = false;
};

extern const char* const kUsage;

// Either the options or, in `error`, what is wrong with the command line.
std::optional<DesktopOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// Where the player's data lives when --data-dir is not given: $XDG_DATA_HOME/temple, else
// ~/.local/share/temple.
std::filesystem::path DefaultDataDir();

}  // namespace temple::desktop
