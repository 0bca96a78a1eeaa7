/*
 * Runs GameTimer on a fake clock that moves only when a test passes seconds, and checks the total
 * it keeps in the preferences.
 */
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "frame/timing/game_timer.h"
#include "tests/platform/timing/fake_wall_clock.h"

namespace {

class ClocksTest : public FakeWallClockTest {
 protected:
  // Stored totals would otherwise leak into the next test.
  void TearDown() override {
    FakeWallClockTest::TearDown();
    engine::Prefs::DeleteAll();
  }
};

// TimeEnd leaves 4 under the key, the 10 seconds after it are not counted, and a second timer goes
// on from 4 to 5.5.
TEST_F(ClocksTest, GameTimerKeepsItsTotalUnderItsKey) {
  {
    GameTimer timer("play_time");
    Pass(4);
    EXPECT_EQ(timer.GetTotalTime(), 4);
    timer.TimeEnd();
    Pass(10);
    EXPECT_EQ(timer.GetTotalTime(), 4) << "stopped counters do not count";
  }
  GameTimer again("play_time");
  EXPECT_DOUBLE_EQ(again.TotalTime, 4);
  Pass(1.5);
  again.SaveTime(true);
  EXPECT_EQ(engine::Prefs::GetString("play_time"), "5.5");
  again.ResetTime();
  EXPECT_EQ(engine::Prefs::GetString("play_time"), "0");

  GameTimer memoryOnly("");
  Pass(2);
  EXPECT_EQ(memoryOnly.GetTotalTime(), 2);
  EXPECT_FALSE(engine::Prefs::HasKey(""));
}

TEST_F(ClocksTest, AnUnreadableStoredTotalStartsFromZero) {
  engine::Prefs::SetString("broken", "abc");
  GameTimer timer("broken");
  EXPECT_DOUBLE_EQ(timer.TotalTime, 0);
}

}  // namespace
