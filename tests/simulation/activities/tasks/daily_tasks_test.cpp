// The daily task list as the save store's daily refresh renews it through the task
// manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "simulation/activities/tasks/task_manager.h"
#include "simulation/register_types.h"
#include "tests/frame/save/store_fixture.h"

namespace {

class DailyTasks : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RegisterSimulationHooks();
    Store().Start();
  }

  static std::vector<std::string> DailyKeys(const std::vector<std::string>& tasks) {
    std::vector<std::string> daily;
    std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(daily),
                 [](const std::string& key) { return key.size() == 1; });
    return daily;
  }
  static std::vector<std::string> AllDailyKeys() { return {"1", "2", "3", "4", "5", "6", "7", "8"}; }
};

TEST_F(DailyTasks, ANewCalendarDayDealsFourOfTheSixDrawnTasksBesideTheFixedTwo) {
  UserData& d = Store().MyUserData();
  TaskManager::instance().Init();  // the first run's list, as the game's first start makes it
  Store().RefreshDaliyInfo();
  d.curTasks_complete = std::vector<std::string>{"1"};
  engine::WallClock::Advance(std::chrono::hours(10));  // 00:05 the next day
  Store().RefreshDaliyInfo();

  EXPECT_TRUE(d.curTasks_complete && d.curTasks_complete->empty());
  const std::vector<std::string> daily = DailyKeys(*d.curTasks);
  EXPECT_EQ(daily.size(), 6u);
  EXPECT_NE(std::find(daily.begin(), daily.end(), "1"), daily.end());
  EXPECT_NE(std::find(daily.begin(), daily.end(), "8"), daily.end());
  EXPECT_NE(std::find(d.curTasks->begin(), d.curTasks->end(), "3001"), d.curTasks->end()) << "the quick task stays";
}

}  // namespace
