// The real program killed at any moment while it saves, again and again on one data
// folder: every following start finds a whole record, never older than the last one
// committed before. TEMPLE_KILL_RUNS sets how many runs (CI keeps it short; 300 or more
// is the soak).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "frame/save/save_codec.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/boot/stored_record.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

int Runs() {
  const char* text = std::getenv("TEMPLE_KILL_RUNS");
  const int runs = text ? std::atoi(text) : 0;
  return runs > 0 ? runs : 24;
}

// The stored record straight from the file, past the game's own code; none when absent.
std::optional<std::string> StoredRecord(const fs::path& data) {
  std::string value = test_support::StoredPreference(data, "myUserData1");
  if (value.empty()) return std::nullopt;
  return value;
}

// What a run found stored when it started: its first dump, if it lived to print it whole.
std::optional<std::string> FoundAtStart(const fs::path& out) {
  std::ifstream in(out);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string prefix = "\nmyUserData1 (string) = ";
  const std::size_t at = ("\n" + text).find(prefix);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + prefix.size() - 1, end = text.find('\n', from);
  if (end == std::string::npos) return std::nullopt;  // cut off by the kill
  return text.substr(from, end - from);
}

pid_t Start(const fs::path& data, const fs::path& script, const fs::path& out) {
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    execl(TEMPLE_HEADLESS_BIN, "temple-headless", "--data-dir", data.c_str(), "--language", "40", "--script",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Polls `ready` while the child runs; false when it ended first or a minute went by (then
// it is killed).
template <class Ready>
bool WhileRunning(pid_t child, Ready ready) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!ready()) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != 0) return false;
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(HeadlessKill, AKillAtAnyMomentLeavesTheLastCommittedRecordWhole) {
  TempDir folder;
  const fs::path data = folder.path() / "data";
  UserData player = PastTheTutorial();
  player.star = 42;
  StoreRecordIn(data, player);
  // What the run finds, then saves: every focus loss saves and waits for the commit, and
  // the loop outlasts any kill.
  const fs::path script = folder.path() / "saves.script";
  {
    std::ofstream out(script);
    out << "dump prefs\nseconds 1\n";
    for (int i = 0; i < 5000; ++i) out << "focus off\nfocus on\nframes 1\n";
  }

  std::mt19937 random(20261227);  // the same moments on every run of the test
  std::uniform_int_distribution<int> moment(0, 400);
  std::string committed = *StoredRecord(data);
  int changed = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // Most kills come while the saves run; every third at any moment from the start, the
    // start-up included; now and then a polite end once a save of this run has landed.
    const bool terminate = run % 6 == 5, blind = run % 3 == 0;
    const fs::path out = folder.path() / "out.txt";
    fs::remove(out);  // a run killed before it opened its own must not show the last one's
    const pid_t child = Start(data, script, out);
    ASSERT_GT(child, 0);
    if (!blind) {
      ASSERT_TRUE(WhileRunning(child, [&] { return FoundAtStart(out).has_value(); }))
          << "the run ended or hung before it said what it found";
      if (terminate) {
        ASSERT_TRUE(WhileRunning(child, [&] { return StoredRecord(data).value_or(committed) != committed; }))
            << "the run ended or hung before it saved";
      }
    }
    if (!terminate) std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    kill(child, terminate ? SIGTERM : SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (terminate) {
      // Ended by the host once the newest record asked for was committed.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
    }
    const auto found = FoundAtStart(out);
    if (!blind) {
      EXPECT_TRUE(found.has_value());
    }
    if (found) {
      EXPECT_EQ(*found, committed) << "the start did not find the record last committed before";
    }

    const auto stored = StoredRecord(data);
    ASSERT_TRUE(stored.has_value()) << "the record is gone";
    UserData record;
    ASSERT_NO_THROW(record = SaveCodec::Decode(*stored, true)) << "the record is not whole";
    EXPECT_EQ(record.star, 42);
    EXPECT_TRUE(record.isShowFastTask);
    changed += *stored != committed;
    committed = *stored;
  }
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.rfind("unreadable-save-", 0), 0u) << name;
    EXPECT_NE(name.rfind("prefs-damaged-", 0), 0u) << name;
  }
  EXPECT_GT(changed, 0) << "no run lived long enough to save";
}

}  // namespace
