// temple-headless: runs the game with no window, at a fixed time step, from a script
// or for a number of seconds, and prints the dumps the script asks for.
#include <pthread.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/harness.h"
#include "engine/prefs.h"
#include "hosts/game_boot.h"
#include "hosts/host_options.h"
#include "hosts/save_failure_report.h"
#include "platform/native/desktop_native_library.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "temple-headless: " << message << "\n";
  return temple::kBadStart;
}

// Sent SIGTERM, the host ends (143) once the newest record asked for is on the disk. The signal
// is blocked before main (see below), so that every thread leaves it to this one.
void EndOnTerminate() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  std::thread([signals] {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) return;
    // A run stopped from outside (a test past its time) says where its script stood.
    if (const std::string line = engine::Harness::RunningLine(); !line.empty())
      std::cerr << "temple-headless: ended by SIGTERM while running " << line << std::endl;
    engine::Prefs::AwaitCommits();
    std::_Exit(128 + signal);
  }).detach();
}

// Blocked as the program is loaded, before the libraries' own start-up (the sanitizers'
// takes a while): a SIGTERM at any moment after the launch waits for the thread above
// rather than ending the process by the signal.
void BlockTerminate(int, char**, char**) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}
[[gnu::used, gnu::section(".preinit_array")]] void (*const kBlockTerminate)(int, char**, char**) = BlockTerminate;

// Runs the frames of --seconds. A long run on a terminal shows how far it has come, once
// a second from its second second on; elsewhere (a log, a pipe) it stays silent.
void RunFrames(engine::Harness& driver, int frames) {
  using Clock = std::chrono::steady_clock;
  constexpr int kFramesBetweenLooks = 60;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  Clock::time_point next = Clock::now() + std::chrono::seconds(2);
  bool shown = false;
  for (int done = 0; done < frames;) {
    const int batch = std::min(kFramesBetweenLooks, frames - done);
    driver.Frames(batch);
    done += batch;
    if (!terminal || Clock::now() < next) continue;
    std::cerr << fmt::format("\rgame time {:.0f} of {:.0f} s", done * driver.step(), frames * driver.step()) << std::flush;
    next = Clock::now() + std::chrono::seconds(1);
    shown = true;
  }
  if (shown) std::cerr << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  EndOnTerminate();
  // A dump reaches its reader as it is made, even from a run that is then killed.
  std::cout << std::unitbuf;
  std::string error;
  auto options = temple::ParseHostOptions(temple::Host::Headless, std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) return Fail(error + "\n" + temple::Usage(temple::Host::Headless));
  if (options->help) {
    std::cout << temple::Usage(temple::Host::Headless);
    return 0;
  }
  if (!temple::ReadStartFiles(options->boot)) return Fail("cannot start (see the line above)");
  temple::BootOptions& boot = options->boot;
  engine::Harness::Options harness;
  harness.step = options->step;
  harness.screenWidth = options->width.value_or(harness.screenWidth);
  harness.screenHeight = options->height.value_or(harness.screenHeight);
  const std::string script = options->script.string();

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
    if (std::string why; !driver.RunScriptFile(script, std::cout, why)) {
      std::cerr << "temple-headless: " << why << "\n";
      status = 1;
    }
  } else {
    RunFrames(driver, *driver.FramesIn(options->seconds));
  }
  std::cout.flush();
  temple::Shutdown();
  NativePlatform::Uninstall();
  return temple::WithFailedSaves(status);
}
