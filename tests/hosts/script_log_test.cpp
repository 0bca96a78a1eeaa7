// A script played in the window fails on a fault the game logs on the way, as a play test
// of the headless host does, though every line of the script ran.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/temp_dir.h"
#include "tests/hosts/window_run.h"

namespace {

namespace fs = std::filesystem;
using window_run::Quoted;

TEST(WindowScriptLog, ARunThatLogsAnErrorFailsNamingIt) {
  TempDir data;
  const fs::path script = data.path() / "wait.script";
  std::ofstream(script) << "seconds 0.5\n";
  const auto run = [&](const char* folder, const char* record) {
    return window_run::Shell("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + window_run::kLeakSuppressions + " " +
                             TEMPLE_DESKTOP_BIN + " --data-dir " + Quoted(data.path() / folder) + " --language 40 --screen 360x640 --record " +
                             Quoted(fs::path(HOSTS_FIXTURES) / record) + " --script " + Quoted(script));
  };
  // A saved number out of its range is refused with an error line, and the run goes on.
  const auto refused = run("refused", "script_log/refused_number.json");
  EXPECT_EQ(refused.status, 1) << refused.out;
  EXPECT_THAT(refused.out, testing::HasSubstr("is outside 0 to"));
  EXPECT_THAT(refused.out, testing::HasSubstr("wait.script: the run logged 1 error or warning line(s)"));
  const auto clean = run("clean", "records/all_steps.json");
  EXPECT_EQ(clean.status, 0) << clean.out;
}

}  // namespace
