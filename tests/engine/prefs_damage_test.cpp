// A damaged preference file is never read as an empty store: it is copied aside before
// anything writes to it, and the store carries on with every row that still reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/durable_file.h"
#include "engine/prefs.h"
#include "temp_dir.h"
#include "tests/support/faulty_storage.h"
#include "tests/support/file_bytes.h"
#include "tests/support/killed_child.h"

namespace {

using engine::Prefs;
namespace fs = std::filesystem;

const std::string kRecord(9000, 'R');  // larger than a page: it lives in overflow pages

using test_support::ReadFile;
using test_support::WriteFile;

std::vector<fs::path> Copies(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs-damaged-", 0) == 0 && name.ends_with(".sqlite")) copies.push_back(entry.path());
  }
  return copies;
}

// The byte `offset` places after the `occurrence`-th (0 first) appearance of `needle`.
std::size_t Find(const std::string& bytes, const std::string& needle, int occurrence, std::size_t offset = 0) {
  std::size_t at = bytes.find(needle);
  for (int i = 0; i < occurrence && at != std::string::npos; ++i) at = bytes.find(needle, at + 1);
  EXPECT_NE(at, std::string::npos) << needle << " #" << occurrence;
  return at == std::string::npos ? 0 : at + offset;
}

class PrefsDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Prefs::Open(dir.path()));
    ASSERT_TRUE(Prefs::SetString("myUserData1", kRecord));
    ASSERT_TRUE(Prefs::SetInt("encrypted", 1));
    ASSERT_TRUE(Prefs::SetString("GameSetting_music", "0"));
    ASSERT_TRUE(Prefs::SetInt("FendrakeSeq", 17));
    Prefs::Close();  // the log is folded into the file
  }
  void TearDown() override { Prefs::Close(); }

  fs::path File() const { return dir.path() / "prefs.sqlite"; }
  // The store with one flipped bit in the record's key: damaged, and every row recoverable.
  std::string Damage() {
    std::string damaged = ReadFile(File());
    damaged[Find(damaged, "myUserData1", 0, 10)] ^= 0x02;
    WriteFile(File(), damaged);
    return damaged;
  }
  void RemoveCopies() {
    for (const fs::path& old : Copies(dir.path())) {
      fs::remove(old);
      fs::remove(old.string() + "-wal");
    }
  }
  // What a rebuild leaves beside the store while it works.
  bool RebuildLeftovers() const {
    for (const char* leftover : {".rebuilding", ".rebuilding-wal", ".rebuilt"})
      if (fs::exists(File().string() + leftover)) return true;
    return false;
  }

  TempDir dir;
};

TEST_F(PrefsDamageTest, ADamagedFileIsCopiedAsideAndWhatReadsIsRecovered) {
  const struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    bool recordRecovered;
  } cases[] = {
      // The key is kept twice: in its row, then in the key index.
      {"a flipped bit in the key of the row", [](std::string& b) { b[Find(b, "myUserData1", 0, 10)] ^= 0x02; }, true},
      {"a flipped bit in the key index", [](std::string& b) { b[Find(b, "myUserData1", 1, 10)] ^= 0x02; }, true},
      {"a flipped bit in the kind", [](std::string& b) { b[Find(b, "myUserData1", 0, 11)] ^= 0x02; }, true},
      {"a zeroed page of the key index",
       [](std::string& b) { std::fill_n(b.begin() + 2 * 4096, 4096, '\0'); }, true},
      {"a zeroed overflow page of the record",
       [](std::string& b) { std::fill_n(b.begin() + static_cast<long>(b.find("RRRR", 3 * 4096) / 4096 * 4096), 4096, '\0'); },
       false},
      {"a truncated file", [](std::string& b) { b.resize(b.size() / 2); }, false},
      {"not a database", [](std::string& b) { b = "not a preference store at all"; }, false},
  };
  const std::string sound = ReadFile(File());
  ASSERT_EQ(sound.size() % 4096, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::path& old : Copies(dir.path())) {
      fs::remove(old);
      fs::remove(old.string() + "-wal");
    }
    std::string damaged = sound;
    c.damage(damaged);
    WriteFile(File(), damaged);

    ASSERT_TRUE(Prefs::Open(dir.path()));
    const auto copies = Copies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), damaged) << "kept byte for byte, before anything wrote to it";
    if (c.recordRecovered) {
      EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
      EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
    }
    // The rebuilt store is sound: it writes, and opens again without another copy.
    ASSERT_TRUE(Prefs::SetInt("FendrakeSeq", 18));
    EXPECT_EQ(Prefs::LastFault(), Prefs::Fault::None);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_EQ(Copies(dir.path()).size(), 1u);
    EXPECT_EQ(Prefs::GetInt("FendrakeSeq"), 18);
    if (c.recordRecovered) {
      EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
      EXPECT_EQ(Prefs::GetString("GameSetting_music"), "0");
    }
    Prefs::Close();
    WriteFile(File(), sound);
  }
}

TEST_F(PrefsDamageTest, ASoundFileIsNeitherCopiedNorChanged) {
  const std::string before = ReadFile(File());
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
  EXPECT_TRUE(Copies(dir.path()).empty());
  Prefs::Close();
  EXPECT_EQ(ReadFile(File()), before);
}

// Without a copy, the damaged file is the only place the rest of the player's data lives:
// the run reads what it can and writes nothing over it.
TEST_F(PrefsDamageTest, WhenNoCopyCanBeMadeTheDamagedFileIsLeftAlone) {
  const std::string damaged = Damage();
  engine::DurableFileCalls& calls = engine::DurableFileSystemCalls();
  const engine::DurableFileCalls saved = calls;
  calls.write = [](int, const void*, size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  const bool opened = Prefs::Open(dir.path());
  calls = saved;

  ASSERT_TRUE(opened);
  EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
  EXPECT_FALSE(Prefs::SetInt("FendrakeSeq", 18));
  EXPECT_FALSE(Prefs::DeleteAll());
  EXPECT_EQ(Prefs::LastFault(), Prefs::Fault::Refused);
  EXPECT_EQ(Prefs::GetInt("FendrakeSeq"), 17);
  Prefs::Close();
  EXPECT_TRUE(ReadFile(File()) == damaged) << "the damaged file is as it was";
  EXPECT_TRUE(Copies(dir.path()).empty());
}

// Each write and flush of the new store fails in turn (its log at the commit, then the file
// as the log is folded in): the rebuild is then a failure like a copy that cannot be made.
TEST_F(PrefsDamageTest, ARebuildThatFailsAtAnyStepLeavesTheDamagedFileAndItsCopy) {
  const std::string damaged = Damage();
  int rebuildsFailed = 0;
  for (const bool syncs : {false, true})
  for (const char* ending : {".rebuilding-wal", ".rebuilding"})
  for (int skip = 0;; ++skip) {
    SCOPED_TRACE(std::string(syncs ? "flush " : "write ") + std::to_string(skip) + " of " + ending);
    RemoveCopies();
    WriteFile(File(), damaged);
    bool failed = false;
    {
      FaultyStorage disk;
      if (syncs) {
        disk.FailSyncs(ending);
      } else {
        disk.FailWrites(ending, SQLITE_IOERR_WRITE, skip);
      }
      ASSERT_TRUE(Prefs::Open(dir.path()));
      failed = disk.failures() > 0;
      if (failed) {
        ++rebuildsFailed;
        EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord) << "what reads is kept for the run";
        EXPECT_FALSE(Prefs::SetInt("FendrakeSeq", 18));
        EXPECT_EQ(Prefs::LastFault(), Prefs::Fault::Refused);
      }
      Prefs::Close();
    }
    if (!failed) break;  // every write of that file went through: the rebuild is whole
    EXPECT_TRUE(ReadFile(File()) == damaged) << "the damaged file is as it was";
    const auto copies = Copies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadFile(copies[0]) == damaged) << "the copy is the damaged file, byte for byte";
    EXPECT_FALSE(RebuildLeftovers());
    // Mended, the next start rebuilds and keeps the copy it has.
    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_TRUE(Prefs::SetInt("FendrakeSeq", 18));
    EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
    EXPECT_EQ(Copies(dir.path()).size(), 1u);
    Prefs::Close();
    if (syncs) break;  // a flush fails every time: one case each
  }
  EXPECT_GE(rebuildsFailed, 4);
}

// A run killed inside a rollback-journal transaction leaves a hot journal; a start must
// roll it back rather than take the store for one it cannot write.
TEST_F(PrefsDamageTest, AHotJournalLeftByAKilledRunIsRolledBack) {
  ASSERT_TRUE(KilledRightAfter([&] {
    sqlite3* db = nullptr;
    if (sqlite3_open(File().c_str(), &db) != SQLITE_OK) return false;
    return sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN; UPDATE prefs SET value = zeroblob(50000)", nullptr,
                        nullptr, nullptr) == SQLITE_OK &&
           sqlite3_db_cacheflush(db) == SQLITE_OK;
  }));
  ASSERT_GT(fs::file_size(File().string() + "-journal"), 0u);
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
  EXPECT_TRUE(Prefs::SetInt("FendrakeSeq", 18));
  EXPECT_EQ(Prefs::LastFault(), Prefs::Fault::None);
  EXPECT_TRUE(Copies(dir.path()).empty());
}

// A start that finds the store damaged is killed at moments spread over its rebuild. Each
// time the next start must find a store it can write, holding every row, with the damaged
// file kept aside exactly once. TEMPLE_REBUILD_KILLS sets how many kills (24 by default).
TEST_F(PrefsDamageTest, AStartKilledAtAnyMomentOfTheRebuildLeavesAWritableStore) {
  const char* asked = std::getenv("TEMPLE_REBUILD_KILLS");
  const int kills = asked ? std::atoi(asked) : 24;
  const std::string damaged = Damage();
  const auto damageAgain = [&] {
    RemoveCopies();
    for (const char* leftover : {".rebuilding", ".rebuilding-wal", ".rebuilt", "-wal", "-shm", "-journal"})
      fs::remove(File().string() + leftover);
    WriteFile(File(), damaged);
  };
  // A start in a child of its own, killed `after` it began (or left to end); how long it ran.
  const auto startInAChild = [&](std::optional<std::chrono::nanoseconds> after) {
    int ready[2];
    if (pipe(ready) != 0) return std::chrono::nanoseconds::max();
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      if (write(ready[1], "g", 1) != 1) _exit(2);
      Prefs::Open(dir.path());
      _exit(0);
    }
    close(ready[1]);
    char go = 0;
    const bool started = child > 0 && read(ready[0], &go, 1) == 1;
    const auto began = std::chrono::steady_clock::now();
    close(ready[0]);
    if (!started) return std::chrono::nanoseconds::max();
    if (after) {
      std::this_thread::sleep_for(*after);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - began);
  };
  // How long a start with a rebuild takes in a child, to spread the kills over it: most of
  // it is reading the damaged file, so they fall from late in the reading to past the end.
  damageAgain();
  const auto whole = startInAChild(std::nullopt);
  ASSERT_LT(whole, std::chrono::seconds(10));
  for (int kill = 0; kill < kills; ++kill) {
    const auto delay = std::chrono::duration_cast<std::chrono::nanoseconds>(whole * (0.35 + 0.75 * (kill + 0.5) / kills));
    SCOPED_TRACE("killed after " + std::to_string(delay.count() / 1000) + " us");
    damageAgain();
    ASSERT_LT(startInAChild(delay), std::chrono::seconds(10));

    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_TRUE(Prefs::SetInt("FendrakeSeq", 100 + kill));
    EXPECT_EQ(Prefs::LastFault(), Prefs::Fault::None);
    EXPECT_EQ(Prefs::GetString("myUserData1"), kRecord);
    const auto copies = Copies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadFile(copies[0]) == damaged) << "the copy is the damaged file, byte for byte";
    Prefs::Close();
    EXPECT_FALSE(RebuildLeftovers());
    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_EQ(Prefs::GetInt("FendrakeSeq"), 100 + kill);
    EXPECT_EQ(Copies(dir.path()).size(), 1u);
    Prefs::Close();
  }
}

}  // namespace
