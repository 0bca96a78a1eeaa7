#pragma once
// Both hosts' command line, read by one parser: the same options mean the same, and a
// bad one is told in the same words. Each host takes the options of the game's start and
// its own (the headless host's step and run length, the window's screenshot and full
// screen); the other host's are unknown to it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/game_boot.h"

namespace temple {

enum class Host { Window, Headless };

struct HostOptions {
  BootOptions boot;
  // --screen: the window's size (none: fitted to the display), or the headless screen's.
  std::optional<int> width, height;
  std::filesystem::path script;  // a harness script instead of play or a run of --seconds
  // The headless host's.
  float step = 1.0f / 60.0f;
  float seconds = -1;  // none when below 0
  // The window's.
  std::filesystem::path screenshot;  // empty: play in the window
  float after = 0;                   // game seconds before the screenshot
  bool fullscreen = false;
  bool help = false;
};

// The status of a run stopped by its command line or start files, before any window opens.
constexpr int kBadStart = 2;

// The host's name as its messages begin ("temple-headless: ...") and its usage text.
const char* HostName(Host host);
const char* Usage(Host host);

// Either the options or, in `error`, what is wrong with the command line. The window's
// data folder defaults to DefaultDataDir(), the headless host's must be given; the seed
// of a play in the window defaults to the clock, that of a script or screenshot to 1.
std::optional<HostOptions> ParseHostOptions(Host host, const std::vector<std::string>& args, std::string& error);

// Where the player's data lives when --data-dir is not given: $XDG_DATA_HOME/temple, else
// ~/.local/share/temple.
std::filesystem::path DefaultDataDir();

// --language: the usual codes of the game's five languages (zh-Hans, zh-Hant, ja, th, vi)
// or an engine language number (0 to 42); none for anything else.
std::optional<int> LanguageOption(std::string_view text);

}  // namespace temple
