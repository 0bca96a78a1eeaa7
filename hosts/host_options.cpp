/*
 * Turns a command line into HostOptions in one pass, followed by a check of the whole.
 * ParseHostOptions looks each option up in kOptions and hands the word after it to Take, which
 * stores and tests that one value; at the end Check judges the options together and fills in the
 * window's defaults. Take and Check answer with the error text, and an empty text means success.
 * The first problem ends the parse, so half-filled options never reach a host.
 */
#include "hosts/host_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/device.h"
#include "engine/harness.h"

namespace temple {
namespace {

// The 42 is written by hand and has to follow SystemLanguage::Unknown, the upper bound that
// LanguageOption tests.
constexpr const char* kLanguageChoices = "zh-Hans, zh-Hant, ja, th, vi, or an engine language number from 0 to 42";
constexpr int kLargestScreen = 16384;

struct Option {
  std::string_view name;
  bool takesValue;
  bool window, headless;  // the hosts that take it
};

constexpr Option kOptions[] = {
    {"--data-dir", true, true, true},    {"--assets", true, true, true},      {"--scene", true, true, true},
    {"--language", true, true, true},    {"--seed", true, true, true},        {"--screen", true, true, true},
    {"--record", true, true, true},      {"--script", true, true, true},      {"--step", true, false, true},
    {"--seconds", true, false, true},    {"--screenshot", true, true, false}, {"--after", true, true, false},
    {"--fullscreen", false, true, false},
};

// An option the table denies to this host counts as not found, which is how --step becomes an
// unknown option for the window.
const Option* Find(Host host, std::string_view name) {
  for (const Option& option : kOptions)
    if (option.name == name && (host == Host::Window ? option.window : option.headless)) return &option;
  return nullptr;
}

// The whole text must be the number: 12x stops short of the end and fails, as do an empty text and
// a leading space or plus sign. A number too large for T fails through ec.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first x, so 1280x720 gives 1280 and 720, while 1280x720x2 fails on its second
// part, 720x2. The outputs are written only once both sides have passed.
bool ParseSize(std::string_view text, std::optional<int>& width, std::optional<int>& height) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) ||
      w <= 0 || h <= 0 || w > kLargestScreen || h > kLargestScreen)
    return false;
  width = w;
  height = h;
  return true;
}

// A word as an error shows it: cut to a readable length.
std::string Shown(std::string_view word) {
  constexpr std::size_t kShown = 40;
  return word.size() <= kShown ? std::string(word) : std::string(word.substr(0, kShown)) + "...";
}

// What is wrong with one option's value; empty when it is fine.
std::string Take(std::string_view name, std::string_view value, HostOptions& options) {
  // Being non-empty is the whole test for --scene and the plain path options; the number branches
  // replace it, and ParseNumber refuses an empty text by itself.
  bool ok = !value.empty();
  if (name == "--data-dir") {
    options.boot.dataDir = std::string(value);
    std::error_code ec;
    if (ok && std::filesystem::exists(options.boot.dataDir, ec) && !std::filesystem::is_directory(options.boot.dataDir, ec))
      return fmt::format("bad value for --data-dir: {} is a file, not a folder", Shown(value));
  } else if (name == "--assets") {
    options.boot.assetsDir = std::string(value);
  } else if (name == "--scene") {
    options.boot.firstScene = std::string(value);
  } else if (name == "--language") {
    const std::optional<int> language = LanguageOption(value);
    if (!language) return fmt::format("bad value for --language: {}; it takes {}", Shown(value), kLanguageChoices);
    options.boot.language = *language;
  } else if (name == "--seed") {
    unsigned long long seed = 0;
    ok = ParseNumber(value, seed);
    options.boot.seed = seed;
  } else if (name == "--screen") {
    ok = ParseSize(value, options.width, options.height);
  } else if (name == "--record") {
    options.boot.record = std::string(value);
  } else if (name == "--script") {
    options.script = std::string(value);
  } else if (name == "--step") {
    ok = ParseNumber(value, options.step) && options.step > 0 && options.step <= 1;
  } else if (name == "--seconds") {
    // from_chars also reads inf and nan, so finiteness is tested here; the bounds on --step
    // already shut both out.
    ok = ParseNumber(value, options.seconds) && std::isfinite(options.seconds) && options.seconds >= 0;
  } else if (name == "--screenshot") {
    options.screenshot = std::string(value);
  } else if (name == "--after") {
    ok = ParseNumber(value, options.after) && std::isfinite(options.after) && options.after >= 0;
  }
  return ok ? "" : fmt::format("bad value for {}: {}", name, Shown(value));
}

// What is wrong with the options taken together; empty when nothing is.
std::string Check(Host host, HostOptions& options, bool afterGiven, bool seedGiven) {
  if (host == Host::Headless) {
    if (options.boot.dataDir.empty()) return "--data-dir is required";
    // Equal sides mean that neither or both were given: with no script and seconds still at -1,
    // true equals true; a script with --seconds 5 makes false equal false.
    if (options.script.empty() == (options.seconds < 0)) return "give either --script or --seconds";
    engine::Harness::Options harness;
    harness.step = options.step;
    // A throwaway harness with the same step answers whether the length fits the frame limit. The
    // headless main takes the value of the same call without testing it, so this refusal has to
    // come first.
    if (options.seconds >= 0 && !engine::Harness(harness).FramesIn(options.seconds))
      return fmt::format("--seconds {:g} would run more than {} frames at a step of {:g} s", options.seconds,
                         engine::Harness::kMaxFrames, options.step);
  } else {
    if (!options.script.empty() && !options.screenshot.empty()) return "give either --script or --screenshot";
    if (afterGiven && options.screenshot.empty()) return "--after needs --screenshot";
    if (options.boot.dataDir.empty()) options.boot.dataDir = DefaultDataDir();
    // A play of one's own is a new draw each time; a screenshot or a script repeats
    // itself unless told otherwise, as the headless host's runs do.
    if (!seedGiven && options.script.empty() && options.screenshot.empty())
      options.boot.seed = static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  std::error_code ec;
  // Opening the file as well catches one that exists but cannot be read, before the run starts.
  if (!options.script.empty() && (!std::filesystem::is_regular_file(options.script, ec) || !std::ifstream(options.script)))
    return "cannot read script " + options.script.string();
  return "";
}

}  // namespace

const char* HostName(Host host) { return host == Host::Window ? "temple" : "temple-headless"; }

const char* Usage(Host host) {
  return host == Host::Window
             ? "usage: temple [--data-dir DIR] [--language CODE] [--seed N] [--assets DIR] [--scene NAME]\n"
               "              [--screen WxH] [--fullscreen] [--record FILE]\n"
               "              [--screenshot FILE.png --after SECONDS | --script FILE]\n"
             : "usage: temple-headless --data-dir DIR [--language CODE] [--seed N] [--screen WxH]\n"
               "                       [--assets DIR] [--scene NAME] [--step SECONDS] [--record FILE]\n"
               "                       (--script FILE | --seconds S)\n";
}

std::filesystem::path DefaultDataDir() {
  // A variable set to an empty text counts as unset, otherwise the data would land in a relative
  // folder. With neither variable, temple-data under the current folder is used.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "temple";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "temple";
  return std::filesystem::current_path() / "temple-data";
}

std::optional<int> LanguageOption(std::string_view text) {
  using engine::SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"zh-Hans", SystemLanguage::ChineseSimplified}, {"zh-CN", SystemLanguage::ChineseSimplified},
      {"zh-Hant", SystemLanguage::ChineseTraditional}, {"zh-TW", SystemLanguage::ChineseTraditional},
      {"ja", SystemLanguage::Japanese},                {"th", SystemLanguage::Thai},
      {"vi", SystemLanguage::Vietnamese},
  };
  // Codes match exactly, case included; any other text has to pass as a number below.
  for (const auto& [code, language] : kCodes)
    if (text == code) return static_cast<int>(language);
  int number = -1;
  if (!ParseNumber(text, number) || number < 0 || number > static_cast<int>(SystemLanguage::Unknown)) return std::nullopt;
  return number;
}

std::optional<HostOptions> ParseHostOptions(Host host, const std::vector<std::string>& args, std::string& error) {
  HostOptions options;
  bool afterGiven = false, seedGiven = false;
  // Help wins wherever it stands; an unknown option is named as one wherever it stands,
  // the last place too.
  if (std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }) != args.end()) {
    options.help = true;
    return options;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const Option* option = Find(host, args[i]);
    if (!option) return error = "unknown option " + Shown(args[i]), std::nullopt;
    if (!option->takesValue) {
      // --fullscreen is the one option in the table without a value, so no name is tested; a
      // second such option would need its own branch here.
      options.fullscreen = true;
      continue;
    }
    if (i + 1 >= args.size()) return error = "missing value after " + args[i], std::nullopt;
    // Check needs to know that the option was given, and the value cannot tell it: --seed 1 looks
    // the same as the default seed.
    afterGiven = afterGiven || option->name == "--after";
    seedGiven = seedGiven || option->name == "--seed";
    if (std::string why = Take(option->name, args[i + 1], options); !why.empty()) return error = why, std::nullopt;
    ++i;
  }
  if (std::string why = Check(host, options, afterGiven, seedGiven); !why.empty()) return error = why, std::nullopt;
  return options;
}

}  // namespace temple
