#include "platform/timing/time_record.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class TimeRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::SetFake(std::chrono::system_clock::time_point(seconds(1'700'000'000)), seconds(8 * 3600));
  }
  void TearDown() override { engine::WallClock::UseSystem(); }
  static void Pass(double s) { engine::WallClock::Advance(milliseconds(static_cast<long long>(s * 1000))); }
};

TEST_F(TimeRecordTest, AccumulatesBetweenStamps) {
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

}  // namespace
