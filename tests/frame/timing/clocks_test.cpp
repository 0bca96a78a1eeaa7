#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "frame/timing/game_timer.h"
#include "frame/timing/time_record.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class ClocksTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::SetFake(std::chrono::system_clock::time_point(seconds(1'700'000'000)), seconds(8 * 3600));
  }
  void TearDown() override {
    engine::WallClock::UseSystem();
    engine::Prefs::DeleteAll();
  }
  static void Pass(double s) { engine::WallClock::Advance(milliseconds(static_cast<long long>(s * 1000))); }
};

TEST_F(ClocksTest, TimeRecordAccumulatesBetweenStamps) {
  TimeRecord record;
  EXPECT_GT(record.GetTime(), 60.0 * 60 * 24 * 365 * 2000) << "never started: measured from the year 1";
  record.StartRecord();
  Pass(2.5);
  EXPECT_DOUBLE_EQ(record.GetTime(), 2.5);
  record.RecordTime();
  Pass(1);
  record.RecordTime();
  EXPECT_DOUBLE_EQ(record.GetRecordTime(), 3.5);
  EXPECT_DOUBLE_EQ(record.GetTime(), 0);
  record.ResetRecordTime();
  EXPECT_DOUBLE_EQ(record.GetRecordTime(), 0);
}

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
