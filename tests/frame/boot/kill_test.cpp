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

#include "engine/prefs.h"
#include "frame/save/save_codec.h"
#include "frame/save/save_json_writer.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/crypto/shipped_crypt_settings.h"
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

TEST(HeadlessKill, AKillAtAnyMomentLeavesTheLastCommittedRecordWhole) {
  TempDir folder;
  const fs::path data = folder.path() / "data";
  CryptSettings::Configure(ShippedCryptSettings());
  {
    // A player past the tutorial, so that no start begins a new game.
    ASSERT_TRUE(engine::Prefs::Open(data));
    UserData record;
    record.SetDefaultData();
    record.isShowFastTask = true;
    record.star = 42;
    engine::Prefs::SetString("myUserData1", SaveCodec::Encode(record));
    engine::Prefs::SetInt("encrypted", 1);
    engine::Prefs::Close();
  }
  // What the run finds, then saves: every focus loss saves and waits for the commit, and
  // the loop outlasts any kill.
  const fs::path script = folder.path() / "saves.script";
  {
    std::ofstream out(script);
    out << "dump prefs\nseconds 1\n";
    for (int i = 0; i < 5000; ++i) out << "focus off\nfocus on\nframes 1\n";
  }

  std::mt19937 random(20261227);  // the same moments on every run of the test
  std::uniform_int_distribution<int> moment(0, 600);
  std::string committed = *StoredRecord(data);
  int compared = 0, changed = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const bool terminate = run % 6 == 5;  // now and then a polite end instead
    const fs::path out = folder.path() / "out.txt";
    fs::remove(out);  // a run killed before it opened its own must not show the last one's
    const pid_t child = Start(data, script, out);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    kill(child, terminate ? SIGTERM : SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (terminate) {
      // Ended by the host once the newest record asked for was committed.
      EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) || WIFSIGNALED(status)) << status;
    }
    if (const auto found = FoundAtStart(out)) {
      ++compared;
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
  EXPECT_GT(compared, runs / 2) << "too few runs lived to say what they found";
}

}  // namespace
