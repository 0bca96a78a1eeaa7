// temple-headless: runs the game with no window, at a fixed time step, from a script
// or for a number of seconds, and prints the dumps the script asks for.
#include <pthread.h>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/clock.h"
#include "engine/harness.h"
#include "engine/prefs.h"
#include "hosts/game_boot.h"
#include "hosts/save_failure_report.h"
#include "platform/native/desktop_native_library.h"

namespace {

constexpr const char* kUsage =
    "usage: temple-headless --data-dir DIR [--language CODE] [--seed N] [--screen WxH]\n"
    "                       [--assets DIR] [--scene NAME] [--step SECONDS] [--record FILE]\n"
    "                       (--script FILE | --seconds S)\n";

constexpr int kSavesFailed = 3;

int Fail(const std::string& message) {
  std::cerr << "temple-headless: " << message << "\n";
  return 2;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Sent SIGTERM, the host ends once the newest record asked for is on the disk. Set before
// any thread starts, so that every thread leaves the signal to this one.
void EndOnTerminate() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals] {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) return;
    engine::Prefs::AwaitCommits();
    std::_Exit(128 + signal);
  }).detach();
}

// An option's word as an error shows it: cut to a readable length.
std::string Shown(std::string_view word) {
  constexpr std::size_t kShown = 40;
  return word.size() <= kShown ? std::string(word) : std::string(word.substr(0, kShown)) + "...";
}

bool IsOption(std::string_view arg) {
  for (const char* known : {"--data-dir", "--assets", "--scene", "--language", "--seed", "--step", "--screen",
                            "--record", "--script", "--seconds"})
    if (arg == known) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  EndOnTerminate();
  // A dump reaches its reader as it is made, even from a run that is then killed.
  std::cout << std::unitbuf;
  temple::BootOptions boot;
  engine::Harness::Options harness;
  std::string script;
  float seconds = -1;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // An unknown option is named as one wherever it stands, the last place too.
    if (!IsOption(arg)) return Fail("unknown option " + Shown(arg) + "\n" + kUsage);
    if (i + 1 >= argc) return Fail("missing value after " + std::string(arg) + "\n" + kUsage);
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--data-dir") {
      boot.dataDir = std::string(value);
    } else if (arg == "--assets") {
      boot.assetsDir = std::string(value);
    } else if (arg == "--scene") {
      boot.firstScene = std::string(value);
    } else if (arg == "--language") {
      const std::optional<int> language = temple::LanguageOption(value);
      if (!language) return Fail("--language takes " + std::string(temple::kLanguageChoices) + ", not " + Shown(value));
      boot.language = *language;
    } else if (arg == "--seed") {
      ok = ParseNumber(value, boot.seed);
    } else if (arg == "--step") {
      ok = ParseNumber(value, harness.step) && harness.step > 0 && harness.step <= 1;
    } else if (arg == "--screen") {
      const size_t x = value.find('x');
      ok = x != std::string_view::npos && ParseNumber(value.substr(0, x), harness.screenWidth) &&
           ParseNumber(value.substr(x + 1), harness.screenHeight) && harness.screenWidth > 0 &&
           harness.screenHeight > 0;
    } else if (arg == "--record") {
      boot.record = std::string(value);
    } else if (arg == "--script") {
      script = std::string(value);
    } else if (arg == "--seconds") {
      ok = ParseNumber(value, seconds) && std::isfinite(seconds) && seconds >= 0;
    }
    if (!ok) return Fail("bad value for " + std::string(arg) + ": " + Shown(value));
  }
  if (boot.dataDir.empty()) return Fail(std::string("--data-dir is required\n") + kUsage);
  if (script.empty() == (seconds < 0)) return Fail(std::string("give either --script or --seconds\n") + kUsage);
  if (seconds >= 0 && !engine::Harness(harness).FramesIn(seconds))
    return Fail(fmt::format("--seconds {:g} would run more than {} frames at a step of {:g} s", seconds,
                            engine::Harness::kMaxFrames, harness.step));


  if (!script.empty() && (!std::filesystem::is_regular_file(script) || !std::ifstream(script)))
    return Fail("cannot read script " + script);

  // The wall clock starts at the real time and then moves only with frames and `clock`.
  engine::WallClock::SetFake(std::chrono::system_clock::now(), engine::WallClock::UtcOffset());
  engine::Harness driver(harness);
  // The same native library as the window: a device id kept in the data folder, and
  // rewarded videos that play out by themselves when nobody closes them.
  auto library = DesktopNativeLibrary::Options::FromEnvironment();
  library.dataFolder = boot.dataDir;
  NativePlatform::Install(std::make_unique<DesktopNativeLibrary>(library));
  temple::ReportSaveFailuresTo(std::cerr);
  if (!temple::Boot(boot)) {
    temple::Shutdown();
    NativePlatform::Uninstall();
    return Fail("start-up failed (see the log above)");
  }

  int status = 0;
  if (!script.empty()) {
    std::string error;
    if (!driver.RunScriptFile(script, std::cout, error)) {
      std::cerr << "temple-headless: " << error << "\n";
      status = 1;
    }
  } else {
    driver.Frames(*driver.FramesIn(seconds));
  }
  std::cout.flush();
  temple::Shutdown();
  NativePlatform::Uninstall();
  // Progress that could not be saved fails the run, even when a later save went through.
  if (status == 0 && temple::FailedSaves() > 0) status = kSavesFailed;
  return status;
}
