/*
 * Checks that writes made during a Prefs::Batch reach the store together or not at all. A batch
 * that goes out of scope without a successful Commit is undone, and an inner batch is settled by
 * the outer one. Failures come from an exception, a lock held by a second SQLite connection,
 * refusing triggers, a faulty disk and a killed process. Values are read from the live store and,
 * in most tests, again after a reopen, which shows what the file holds.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "engine/prefs.h"
#include "temp_dir.h"
#include "tests/support/faulty_storage.h"
#include "tests/support/killed_child.h"

using engine::Prefs;

// Prefs is static, so each test opens it in its own temporary directory and closes it before that
// directory goes.
class PrefsBatchTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Prefs::Open(dir.path())); }
  void TearDown() override { Prefs::Close(); }

  // Closing first makes later reads come from the file and not from values held in memory.
  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.path()));
  }

  TempDir dir;
};

TEST_F(PrefsBatchTest, CommittedWritesLandTogether) {
  ASSERT_TRUE(Prefs::SetString("myUserData1", "old"));
  {
    Prefs::Batch batch;
    ASSERT_TRUE(Prefs::SetString("myUserData1", "new"));
    ASSERT_TRUE(Prefs::SetInt("encrypted", 1));
    EXPECT_EQ(Prefs::GetString("myUserData1"), "new");  // readable inside the batch
    EXPECT_TRUE(batch.Commit());
  }
  Reopen();
  EXPECT_EQ(Prefs::GetString("myUserData1"), "new");
  EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
}

TEST_F(PrefsBatchTest, AnAbandonedBatchLeavesEverythingAsBefore) {
  ASSERT_TRUE(Prefs::SetString("myUserData1", "old"));
  try {
    Prefs::Batch batch;
    ASSERT_TRUE(Prefs::SetString("myUserData1", "half"));
    ASSERT_TRUE(Prefs::DeleteKey("myUserData1"));
    // Leaves the scope before Commit, so unwinding destroys the batch and undoes both the write
    // and the delete.
    throw std::runtime_error("the save failed half-way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
  Reopen();
  EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
  EXPECT_EQ(Prefs::All().size(), 1u);
}

TEST_F(PrefsBatchTest, AnInnerBatchJoinsTheOuterOne) {
  {
    Prefs::Batch outer;
    {
      Prefs::Batch inner;
      ASSERT_TRUE(Prefs::SetInt("a", 1));
      // The inner commit reports success, yet its write stays pending until the outer batch
      // commits.
      EXPECT_TRUE(inner.Commit());
    }
    ASSERT_TRUE(Prefs::SetInt("b", 2));
    // outer never commits: both writes are undone
  }
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsBatchTest, ALockedFileFailsTheBatchAndKeepsTheOldValues) {
  ASSERT_TRUE(Prefs::SetString("myUserData1", "old"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "prefs.sqlite").c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection keeps the store from writing to its file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Prefs::Batch batch;  // waits out the busy time-out, then fails
    // The result is ignored on purpose: a caller who checks Commit alone must still learn of the
    // failure.
    Prefs::SetString("myUserData1", "new");
    EXPECT_FALSE(batch.Commit());
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
  Reopen();
  EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
}

TEST_F(PrefsBatchTest, ACommittedBatchSurvivesAKilledProcess) {
  // The block opens the store itself, so this process must let go of it first.
  Prefs::Close();
  ASSERT_TRUE(KilledRightAfter([&] {
    if (!Prefs::Open(dir.path())) return false;
    Prefs::Batch batch;
    // The chain stops at the first failure, so Commit runs after both writes have succeeded, and
    // the process ends with no Close.
    return Prefs::SetString("myUserData1", "progress") && Prefs::SetInt("encrypted", 1) && batch.Commit();
  }));
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("myUserData1"), "progress");
  EXPECT_EQ(Prefs::GetInt("encrypted"), 1);
}

// A second connection makes the store refuse one kind of write, as a damaged or locked-down
// file would, while the store's own connection goes on as usual.
void Refuse(const std::filesystem::path& file, const std::string& triggers) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(other, triggers.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // The message belongs to SQLite and is released with its own function, which accepts null when
  // there was no error.
  sqlite3_free(error);
  sqlite3_close(other);
}

// However the batch fails, no half of it lands: the store reads as before, in memory and
// from the file.
TEST_F(PrefsBatchTest, AFailedWriteDeleteOrCommitUndoesTheWholeBatch) {
  const struct Case {
    const char* name;
    const char* refuse;  // triggers that make one statement fail
    bool failCommit;     // the write-ahead log cannot be written at COMMIT
    bool deleteAll;
  } cases[] = {
      {"one write fails",
       "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs WHEN NEW.key = 'encrypted' BEGIN SELECT RAISE(ABORT, 'refused'); END;"
       "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs WHEN NEW.key = 'encrypted' BEGIN SELECT RAISE(ABORT, 'refused'); END;",
       false, false},
      {"the delete-all fails",
       "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;", false, true},
      {"the commit fails", "", true, false},
  };
  FaultyStorage disk;  // the store's file goes through it from its next opening on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a deleted directory, so triggers left by the previous case are gone
    // and the new file is opened through the faulty storage.
    Prefs::Close();
    std::filesystem::remove_all(dir.path());
    ASSERT_TRUE(Prefs::Open(dir.path()));
    ASSERT_TRUE(Prefs::SetString("myUserData1", "old"));
    ASSERT_TRUE(Prefs::SetInt("encrypted", 0));
    // The triggers come after the starting values, since they would refuse the first write of
    // "encrypted" as well.
    if (*c.refuse) Refuse(dir.path() / "prefs.sqlite", c.refuse);
    const auto before = Prefs::All();
    {
      // Armed once the old values are stored, so the failure hits the batch and not the
      // preparation.
      if (c.failCommit) disk.FailWrites("-wal", SQLITE_IOERR_WRITE);
      Prefs::Batch batch;
      Prefs::SetString("myUserData1", "new");
      Prefs::SetInt("encrypted", 1);
      if (c.deleteAll) Prefs::DeleteAll();
      // A later write that nothing refuses: it must be undone too, although it comes after the
      // failed one.
      Prefs::SetString("FD_Coin", "5");
      EXPECT_FALSE(batch.Commit());
      if (c.failCommit) {
        // Shows that the commit failed because of the disk and not for some other reason.
        EXPECT_GT(disk.failures(), 0);
      }
    }
    // The disk works again before the checks, so reads and the reopen are not disturbed by the
    // fault.
    disk.Heal();
    EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
    EXPECT_EQ(Prefs::All().size(), before.size());
    Reopen();
    EXPECT_EQ(Prefs::GetString("myUserData1"), "old");
    // The default of -1 tells a lost key apart from the stored 0.
    EXPECT_EQ(Prefs::GetInt("encrypted", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("FD_Coin"));
  }
  Prefs::Close();  // before its file system goes
}
