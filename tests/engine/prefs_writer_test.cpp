// The store's writer thread: writes queue without waiting, a burst of produced values
// writes only the newest, order is kept, and Flush waits for the disk.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "temp_dir.h"
#include "tests/support/program_run.h"

namespace {

using engine::Prefs;

// Holds the writer inside a value it is making until the test lets it go, so that what is
// queued meanwhile is known without any timing.
class Gate {
 public:
  // A maker that notes its turn, then waits for Open.
  std::function<std::string()> Blocking(std::string value) {
    return [this, value = std::move(value)] {
      std::unique_lock lock(mutex_);
      entered_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      return value;
    };
  }
  void AwaitEntered() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void Reset() {
    std::lock_guard lock(mutex_);
    entered_ = open_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false, open_ = false;
};

// One value straight from the file, past the store; "(none)" when it is not there.
std::string OnDisk(const std::filesystem::path& folder, const char* key) {
  const std::string value = test_support::StoredPreference(folder, key);
  return value.empty() ? "(none)" : value;
}

class PrefsWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Prefs::Open(dir.path()));
    Prefs::StartWriter();
  }
  // Whatever a failed assertion left held, the writer is let go and joined here, before
  // the gate and the folder it may still use are gone.
  void TearDown() override {
    gate.Open();
    Prefs::Close();
  }

  // Holds the writer busy with a value of its own key until the gate opens: what the test
  // queues meanwhile waits behind it.
  void HoldTheWriter() {
    Prefs::SetProducedString("held", gate.Blocking("held"));
    gate.AwaitEntered();
  }

  // A save-like batch: the produced record and the flag beside it.
  static void SaveRecord(std::function<std::string()> produce, std::vector<std::string>* ends = nullptr) {
    Prefs::Batch batch;
    Prefs::SetProducedString("record", std::move(produce));
    Prefs::SetInt("encrypted", 1);
    batch.Commit([ends](bool committed, Prefs::Fault, const std::string& cause) {
      if (ends) ends->push_back(committed ? "committed" : "failed: " + cause);
    });
  }
  static std::function<std::string()> Counted(std::string value, int* made) {
    return [value = std::move(value), made] {
      ++*made;
      return value;
    };
  }

  TempDir dir;
  Gate gate;
  // Kept by the fixture, not the test: a test stopped by a failed assertion leaves makers
  // and callbacks queued that still write here while the tear-down stops the writer.
  std::vector<std::string> ends;  // how each save that reported back ended
  int made = 0;                   // values the counted makers made
};

TEST_F(PrefsWriterTest, ABurstOfSavesWritesOnlyTheNewest) {
  SaveRecord(gate.Blocking("first"));
  gate.AwaitEntered();  // the writer is busy with the first
  for (int i = 2; i <= 10; ++i) SaveRecord(Counted("record " + std::to_string(i), &made), &ends);
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(made, 1) << "the eight saves in between were never written";
  EXPECT_EQ(ends, std::vector<std::string>{"committed"});
  EXPECT_EQ(Prefs::GetString("record"), "record 10");
  EXPECT_EQ(OnDisk(dir.path(), "record"), "record 10");
}

TEST_F(PrefsWriterTest, AnOlderValueNeverLandsAfterANewerOne) {
  SaveRecord(gate.Blocking("older"));
  gate.AwaitEntered();
  SaveRecord(Counted("newer", &made));
  Prefs::SetString("beside", "written between");
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(OnDisk(dir.path(), "record"), "newer");
  EXPECT_EQ(OnDisk(dir.path(), "beside"), "written between");
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("record"), "newer");
}

TEST_F(PrefsWriterTest, ADeletionQueuedAfterASaveIsNotUndoneByIt) {
  SaveRecord(gate.Blocking("the last record"));
  gate.AwaitEntered();
  ASSERT_TRUE(Prefs::DeleteAll());
  EXPECT_FALSE(Prefs::HasKey("encrypted")) << "the store reads as asked at once";
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(OnDisk(dir.path(), "record"), "(none)");
  EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsWriterTest, WritesQueueAndFlushPutsThemOnTheDisk) {
  SaveRecord(gate.Blocking("held"));
  gate.AwaitEntered();
  ASSERT_TRUE(Prefs::SetInt("FendrakeSeq", 41));  // does not wait for the writer
  EXPECT_EQ(Prefs::GetInt("FendrakeSeq"), 41);
  EXPECT_EQ(OnDisk(dir.path(), "FendrakeSeq"), "(none)");
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(OnDisk(dir.path(), "FendrakeSeq"), "41");
  EXPECT_EQ(Prefs::GetString("record"), "held") << "a read of a value being made waits for it";
}

TEST_F(PrefsWriterTest, AValueThatCannotBeMadeFailsItsBatchAlone) {
  SaveRecord([]() -> std::string { throw std::runtime_error("no cipher"); }, &ends);
  Prefs::SetString("beside", "kept");
  Prefs::Flush();
  EXPECT_EQ(ends, std::vector<std::string>{"failed: no cipher"});
  EXPECT_EQ(OnDisk(dir.path(), "encrypted"), "(none)") << "nothing of the failed batch";
  EXPECT_EQ(OnDisk(dir.path(), "beside"), "kept");
}

TEST_F(PrefsWriterTest, ALaterWriteRunsWhenReadWhenDueAndAtFlush) {
  int writes = 0;
  const auto later = [&writes] {
    ++writes;
    Prefs::SetString("queue", "written " + std::to_string(writes));
  };
  Prefs::WriteLater("queue", std::chrono::hours(1), later);
  Prefs::WriteLater("queue", std::chrono::hours(1), later);
  Prefs::Poll();
  EXPECT_EQ(writes, 0) << "not due yet";
  EXPECT_EQ(Prefs::GetString("queue"), "written 1") << "a read brings it up to date, once";
  Prefs::WriteLater("queue", std::chrono::hours(1), later);
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(writes, 2);
  Prefs::WriteLater("queue", std::chrono::seconds(0), later);
  Prefs::Poll();
  EXPECT_EQ(writes, 3);
  Prefs::WriteLater("queue", std::chrono::hours(1), later);
  ASSERT_TRUE(Prefs::DeleteKey("queue"));
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(writes, 3) << "a key deleted on purpose is not written back";
}

// Writes of one key queued behind a busy writer land as asked, the last one last: on the
// disk, in what the store reads, and after a restart.
TEST_F(PrefsWriterTest, QueuedWritesOfOneKeyLandInTheOrderAsked) {
  const struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
  } cases[] = {
      {"plain writes", [](const std::string& v) { Prefs::SetString("progress", v); }},
      {"batches", [](const std::string& v) {
         Prefs::Batch batch;
         Prefs::SetString("progress", v);
         Prefs::SetString("progress copy", v);
         batch.Commit();
       }},
      {"produced values", [](const std::string& v) { Prefs::SetProducedString("progress", [v] { return v; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gate.Reset();
    HoldTheWriter();
    for (const char* value : {"first", "second", "third"}) c.write(value);
    gate.Open();
    ASSERT_TRUE(Prefs::Flush());
    EXPECT_EQ(OnDisk(dir.path(), "progress"), "third");
    EXPECT_EQ(Prefs::GetString("progress"), "third");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.path()));
    EXPECT_EQ(Prefs::GetString("progress"), "third");
    Prefs::StartWriter();
  }
}

// Only a newer value of the very same keys replaces a queued one: the save record must not
// give way to any other value the writer makes, nor to a job of some of its keys.
TEST_F(PrefsWriterTest, ProducedValuesOfOtherKeysNeverReplaceAQueuedSave) {
  HoldTheWriter();
  SaveRecord([] { return std::string("the save"); }, &ends);
  Prefs::SetProducedString("network log", [] { return std::string("broken network"); });
  Prefs::SetProducedString("record", [] { return std::string("the record alone"); });
  SaveRecord([] { return std::string("the newest save"); }, &ends);
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(ends, std::vector<std::string>{"committed"}) << "the first save gives way to the newest alone";
  EXPECT_EQ(OnDisk(dir.path(), "network log"), "broken network");
  EXPECT_EQ(OnDisk(dir.path(), "record"), "the newest save");
  EXPECT_EQ(OnDisk(dir.path(), "encrypted"), "1");
}

TEST_F(PrefsWriterTest, APlainWriteMadeWhileAValueIsBeingMadeWins) {
  Prefs::SetProducedString("record", gate.Blocking("made before"));
  gate.AwaitEntered();
  ASSERT_TRUE(Prefs::SetString("record", "written after"));
  gate.Open();
  ASSERT_TRUE(Prefs::Flush());
  EXPECT_EQ(Prefs::GetString("record"), "written after");
  EXPECT_EQ(OnDisk(dir.path(), "record"), "written after");
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(dir.path()));
  EXPECT_EQ(Prefs::GetString("record"), "written after");
}

}  // namespace
