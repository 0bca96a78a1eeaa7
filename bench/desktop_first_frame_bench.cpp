// From launch to the first frame on the screen: the window host beside this program,
// started over the late-game record at 540 × 960, timed (wall clock) from the spawn to
// the line it writes once the first frame is presented (asked for by
// TEMPLE_TIME_FIRST_FRAME), then closed as the window manager closes it. Each launch
// starts from a data folder of its own. Without a display the host draws off screen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "late_game.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstFrameLine = "the first frame is on the screen";

fs::path WindowHost() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path() / "temple";
}

struct Launch {
  bool shown = false;
  std::chrono::steady_clock::duration took{};
  std::string failure;
};

// One launch: spawned with its standard error on a pipe, read line by line until the
// first frame's line, the end of the output or a minute.
Launch LaunchOnce(const fs::path& host, const fs::path& dataDir) {
  Launch launch;
  const std::string record = std::string(TEMPLE_SOURCE_DIR) + "/tests/frame/boot/fixtures/late_game.json";
  std::vector<std::string> args{host.string(), "--data-dir", dataDir.string(), "--record", record,
                                "--screen",     "540x960"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    launch.failure = "no pipe";
    return launch;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    launch.failure = "cannot start " + host.string();
    return launch;
  }
  // Lines as they come, for at most a minute: a host that never shows a frame is given up.
  const auto deadline = start + std::chrono::minutes(1);
  std::string pending, lastLine;
  for (char buffer[4096]; !launch.shown;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{pipeEnds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the host ended
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      lastLine = pending.substr(0, end);
      if (lastLine.find(kFirstFrameLine) != std::string::npos) {
        launch.took = std::chrono::steady_clock::now() - start;
        launch.shown = true;
      }
    }
  }
  kill(child, SIGTERM);  // SDL takes it for the window's close
  // The rest of its output, so that it never blocks on a full pipe while closing.
  for (char buffer[4096]; read(pipeEnds[0], buffer, sizeof buffer) > 0;) {
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!launch.shown) launch.failure = "no first frame; last line: " + lastLine;
  return launch;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
  const fs::path host = WindowHost();
  std::error_code ec;
  if (host.empty() || !fs::exists(host, ec)) {
    state.SkipWithError("no window host (temple) beside the benchmark");
    return;
  }
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("TEMPLE_TIME_FIRST_FRAME", "1", 1);
  const fs::path folder = fs::temp_directory_path() / ("temple-first-frame-" + std::to_string(getpid()));
  bench::Spread spread;
  int launches = 0;
  for (auto _ : state) {
    fs::remove_all(folder, ec);
    const Launch launch = LaunchOnce(host, folder / std::to_string(launches++));
    if (!launch.shown) {
      state.SkipWithError(launch.failure.c_str());
      break;
    }
    spread.Add(launch.took);
    state.SetIterationTime(std::chrono::duration<double>(launch.took).count());
  }
  fs::remove_all(folder, ec);
  spread.Report(state);
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->UseManualTime()
    ->Iterations(bench::Smoke() ? 1 : 10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
