#include "hosts/desktop/desktop_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace temple::desktop {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseNumber(text.substr(0, x), width) &&
         ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* const kUsage =
    "usage: temple [--data-dir DIR] [--language CODE] [--seed N] [--assets DIR] [--scene NAME]\n"
    "              [--screen WxH] [--record FILE]\n"
    "              [--screenshot FILE.png --after SECONDS | --script FILE]\n";

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "temple";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "temple";
  return std::filesystem::current_path() / "temple-data";
}

std::optional<DesktopOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  DesktopOptions options;
  bool afterGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (i + 1 >= args.size()) {
      error = "missing value after " + std::string(arg);
      return std::nullopt;
    }
    const std::string_view value = args[++i];
    bool ok = true;
    if (arg == "--data-dir") {
      options.boot.dataDir = std::string(value);
    } else if (arg == "--assets") {
      options.boot.assetsDir = std::string(value);
    } else if (arg == "--scene") {
      options.boot.firstScene = std::string(value);
    } else if (arg == "--language") {
      const std::optional<int> language = LanguageOption(value);
      if (!language) {
        error = "bad value for --language: " + std::string(value) + "; it takes " + kLanguageChoices;
        return std::nullopt;
      }
      options.boot.language = *language;
    } else if (arg == "--seed") {
      ok = ParseNumber(value, options.boot.seed);
    } else if (arg == "--screen") {
      ok = ParseSize(value, options.width, options.height);
    } else if (arg == "--record") {
      options.boot.record = std::string(value);
      ok = !value.empty();
    } else if (arg == "--script") {
      options.script = std::string(value);
      ok = !value.empty();
    } else if (arg == "--screenshot") {
      options.screenshot = std::string(value);
      ok = !value.empty();
    } else if (arg == "--after") {
      ok = ParseNumber(value, options.after) && std::isfinite(options.after) && options.after >= 0;
      afterGiven = true;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
    if (!ok) {
      error = "bad value for " + std::string(arg) + ": " + std::string(value);
      return std::nullopt;
    }
  }
  if (!options.script.empty() && !options.screenshot.empty()) {
    error = "give either --script or --screenshot";
    return std::nullopt;
  }
  if (afterGiven && options.screenshot.empty()) {
    error = "--after needs --screenshot";
    return std::nullopt;
  }
  if (options.boot.dataDir.empty()) options.boot.dataDir = DefaultDataDir();
  return options;
}

}  // namespace temple::desktop
