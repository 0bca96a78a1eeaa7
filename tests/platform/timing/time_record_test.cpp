/*
 * Checks a record of elapsed time against a fake clock that moves only when Pass is called, so
 * both the time since the last stamp and the total over the stamps are exact.
 */
#include "platform/timing/time_record.h"

#include <gtest/gtest.h>

#include "tests/platform/timing/fake_wall_clock.h"

namespace {

using TimeRecordTest = FakeWallClockTest;

TEST_F(TimeRecordTest, AccumulatesBetweenStamps) {
  TimeRecord record;
  EXPECT_GT(record.GetTime(), 60.0 * 60 * 24 * 365 * 2000) << "never started: measured from the year 1";
  record.StartRecord();
  Pass(2.5);
  EXPECT_DOUBLE_EQ(record.GetTime(), 2.5);
  record.RecordTime();
  Pass(1);
  // The second stamp adds its 1 s to the 2.5 s of the first, giving 3.5 s, and starts a new span,
  // so GetTime reads 0 while the clock stands still.
  record.RecordTime();
  EXPECT_DOUBLE_EQ(record.GetRecordTime(), 3.5);
  EXPECT_DOUBLE_EQ(record.GetTime(), 0);
  record.ResetRecordTime();
  EXPECT_DOUBLE_EQ(record.GetRecordTime(), 0);
}

}  // namespace
