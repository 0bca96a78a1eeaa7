/*
 * Checks the daily reset of the user record under a fake clock. RefreshDaliyInfo compares the
 * stored refresh date with the local calendar date, does nothing on the same day, and otherwise
 * clears the daily counters, trims the sent task keys and raises events. Lifetime totals have to
 * survive the reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_fixture.h"

namespace {

class DailyRefresh : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Store().Start();
  }

  // Writes straight into the record, not through the store's setters. The nine counters at 3 each
  // give the 27 expected later.
  void SetDailyCounters(int value) {
    UserData& d = Store().MyUserData();
    for (int* counter : {&d.daily_taskNum, &d.daily_customerNum, &d.daily_beg, &d.daily_tower1, &d.daily_tower2,
                         &d.daily_tower3, &d.daily_miner, &d.daily_farm, &d.daily_gift})
      *counter = value;
  }

  int DailySum() {
    const UserData& d = Store().MyUserData();
    return d.daily_taskNum + d.daily_customerNum + d.daily_beg + d.daily_tower1 + d.daily_tower2 + d.daily_tower3 +
           d.daily_miner + d.daily_farm + d.daily_gift;
  }
};

TEST_F(DailyRefresh, ANewCalendarDayClearsOnlyTheDailyCounters) {
  UserData& d = Store().MyUserData();
  Store().RefreshDaliyInfo();  // never refreshed: runs
  EXPECT_EQ(d.lastRefreshDaliyDate, engine::WallClock::LocalNow());

  SetDailyCounters(3);
  d.totalCustomerNum = 40;
  d.cumulative_begNum = 6;
  d.curBegNum = 2;
  d.isOpenMonkReturn = false;
  d.sentedTaskKeys = std::vector<std::string>{"3", "2001", "8", "3005"};
  d.curTasks_complete = std::vector<std::string>{"1"};

  engine::WallClock::Advance(std::chrono::hours(9));  // 23:05 the same day
  Store().RefreshDaliyInfo();
  EXPECT_EQ(DailySum(), 27) << "the same day changes nothing";
  EXPECT_FALSE(d.isOpenMonkReturn);

  // Only ten hours have passed since the last refresh, so it is the change of date that counts,
  // not a full day.
  engine::WallClock::Advance(std::chrono::hours(1));  // 00:05 the next day
  // Created just before the refresh, so it counts only what this call raises.
  EventCounter events;
  Store().RefreshDaliyInfo();
  EXPECT_EQ(DailySum(), 0);
  // Matches the nine daily counters, one event for each.
  EXPECT_EQ(events.taskRed, 9);
  EXPECT_EQ(events.dailyTaskResets, 1);
  EXPECT_EQ(d.totalCustomerNum, 40);
  EXPECT_EQ(d.cumulative_begNum, 6);
  EXPECT_EQ(d.curBegNum, 2);
  EXPECT_TRUE(d.isOpenMonkReturn);
  // The record held "3", "2001", "8" and "3005"; the kept keys stay in their order.
  EXPECT_EQ(d.sentedTaskKeys, (std::vector<std::string>{"2001", "3005"}));
  EXPECT_EQ(d.lastRefreshDaliyDate.day, 4);
}

// The whole day counts, from midnight to its last millisecond, while a default date is not today.
TEST_F(DailyRefresh, TodayIsTheLocalCalendarDate) {
  EXPECT_TRUE(UserDataManager::IsToday(DateTime{2026, 3, 3, 0, 0, 0, 0}));
  EXPECT_TRUE(UserDataManager::IsToday(DateTime{2026, 3, 3, 23, 59, 59, 999}));
  EXPECT_FALSE(UserDataManager::IsToday(DateTime{2026, 3, 2, 23, 59, 59, 0}));
  EXPECT_FALSE(UserDataManager::IsToday(DateTime{}));
}

}  // namespace
