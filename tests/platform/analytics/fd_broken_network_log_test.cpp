// The offline queue: its stored form, its cap, and the replay five entries per frame.
#include "platform/analytics/fd_broken_network_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"

namespace {

// The queue, the store, the clock and the network state are shared by the whole process, so each
// test resets them on both sides.
class FDBrokenNetworkLogTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  // The callback holds this fixture, so the queue has to be gone before the fixture is; the Reset
  // in TearDown sees to that.
  void Create() {
    FDBrokenNetworkLog::Init(engine::World::CreateObject("owner"),
                             [this](const std::string& text) { resent.push_back(text); });
  }
  // The default "(none)" tells an absent key from a stored empty text.
  static std::string Stored() { return engine::Prefs::GetString(FDBrokenNetworkLog::FDKeyName, "(none)"); }
  static void Frame() { engine::FrameLoop::Step(1.0f / 60.0f); }

  std::vector<std::string> resent;

 private:
  static void Reset() {
    // Clearing the scene comes first, since a destroyed queue saves itself and would refill a
    // store that had just been emptied.
    engine::World::Clear();
    engine::Time::Reset();
    engine::Prefs::DeleteAll();
    engine::Network::SetReachability(engine::NetworkReachability::LAN);
  }
};

struct LoadCase {
  const char* name;
  const char* stored;  // none: the key is absent
  std::vector<std::string> entries;
};

// Splitting "+++x++++++y+++" at each "+++" gives "", "x", "", "y" and "", of which two entries
// remain. No case has more than five, so a single frame replays them all.
TEST_F(FDBrokenNetworkLogTest, LoadsTheStoredEntriesInOrderDroppingEmptyPieces) {
  const LoadCase cases[] = {
      {"absent", nullptr, {}},
      {"empty", "", {}},
      {"separator only", "+++", {}},
      {"two entries", "{\"a\":1}+++{\"b\":2}+++", {"{\"a\":1}", "{\"b\":2}"}},
      {"empty pieces", "+++x++++++y+++", {"x", "y"}},
      {"no final separator", "x+++y", {"x", "y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Clear();
    engine::Prefs::DeleteAll();
    if (c.stored) engine::Prefs::SetString(FDBrokenNetworkLog::FDKeyName, c.stored);
    resent.clear();
    Create();
    EXPECT_EQ(FDBrokenNetworkLog::Count(), c.entries.size());
    Frame();
    EXPECT_EQ(resent, c.entries);
  }
}

TEST_F(FDBrokenNetworkLogTest, GivesFiveEntriesPerFrameWhileTheNetworkIsReachable) {
  Create();
  engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
  // Unlike loading, adding keeps an empty entry, which shows as two separators in a row after the
  // 2.
  for (const char* text : {"1", "2", "", "4", "5", "6", "7"}) FDBrokenNetworkLog::AddNewLog(text);
  const std::string full = Stored();
  EXPECT_EQ(full, "1+++2++++++4+++5+++6+++7+++");

  Frame();
  EXPECT_TRUE(resent.empty());
  EXPECT_EQ(Stored(), full);

  engine::Network::SetReachability(engine::NetworkReachability::Carrier);
  Frame();
  // The empty entry leaves the queue without reaching the callback.
  EXPECT_EQ(resent, (std::vector<std::string>{"1", "2", "4", "5"}));
  // The empty entry still uses one of the five places: "1", "2", "", "4" and "5" leave in this
  // frame, though only four texts are resent.
  EXPECT_EQ(Stored(), "6+++7+++");
  Frame();
  EXPECT_EQ(resent, (std::vector<std::string>{"1", "2", "4", "5", "6", "7"}));
  // A drained queue stores an empty text; the key itself stays.
  EXPECT_EQ(Stored(), "");
}

TEST_F(FDBrokenNetworkLogTest, AFullQueueDropsItsOldestEntry) {
  std::string stored;
  // Fills the queue to its cap of 3000 through the store. The next entry pushes out e0, so the
  // expected text is the old one without its first five characters, plus the new entry.
  for (int i = 0; i < 3000; ++i) stored += "e" + std::to_string(i) + "+++";
  engine::Prefs::SetString(FDBrokenNetworkLog::FDKeyName, stored);
  Create();
  FDBrokenNetworkLog::AddNewLog("e3000");
  EXPECT_EQ(FDBrokenNetworkLog::Count(), 3000u);
  EXPECT_EQ(Stored(), stored.substr(std::string("e0+++").size()) + "e3000+++");
}

TEST_F(FDBrokenNetworkLogTest, SavesWhenPausedAndWhenDestroyedThenForgetsEverything) {
  FDBrokenNetworkLog::AddNewLog("early");  // before the queue exists: kept, not stored
  EXPECT_EQ(Stored(), "(none)");
  Create();
  engine::FrameLoop::Pause(true);
  EXPECT_EQ(Stored(), "early+++");

  // The store is emptied first, so that the text found after the scene is cleared can only come
  // from the save on destruction.
  engine::Prefs::DeleteAll();
  engine::World::Clear();
  EXPECT_EQ(Stored(), "early+++");
  EXPECT_EQ(FDBrokenNetworkLog::Inst(), nullptr);
  EXPECT_EQ(FDBrokenNetworkLog::Count(), 0u);
}

}  // namespace
