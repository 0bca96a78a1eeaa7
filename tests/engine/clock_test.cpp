/*
 * Checks the wall clock with a fixed start in place of the system time, moved by frames and by
 * explicit jumps, and the day counts behind its calendar dates. The fake is state shared by the
 * whole class, so each test that sets it ends with UseSystem.
 */
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/frame_loop.h"

using namespace std::chrono;
using engine::CivilTime;
using engine::WallClock;

TEST(WallClock, FakeClockMovesWithFramesAndJumps) {
  // 2026-03-01 23:59:59 UTC, shown at UTC+8.
  const auto start = system_clock::time_point(seconds(engine::DaysFromCivil(2026, 3, 1) * 86400 + 86399));
  // The offset changes the date as well: 23:59:59 plus 8 h is 07:59:59 on the next day.
  WallClock::SetFake(start, hours(8));
  EXPECT_EQ(WallClock::LocalNow(), (CivilTime{2026, 3, 2, 7, 59, 59, 0}));
  engine::FrameLoop::Step(0.5f);
  EXPECT_EQ(WallClock::UtcNow() - start, milliseconds(500));
  // No 29 February lies in these 365 days, so the date returns to 2 March, and the half second
  // from the frame is kept.
  WallClock::Advance(hours(24 * 365));
  EXPECT_EQ(WallClock::LocalNow(), (CivilTime{2027, 3, 2, 7, 59, 59, 500}));
  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::IsFake());
}

TEST(WallClock, CivilDatesAcrossLeapYearsAndBeforeTheEpoch) {
  EXPECT_EQ(engine::DaysFromCivil(1970, 1, 1), 0);
  // 2000 divides by 400 and has a 29 February, hence two days; 1900 divides by 100 but not by 400
  // and has none, hence one.
  EXPECT_EQ(engine::DaysFromCivil(2000, 3, 1) - engine::DaysFromCivil(2000, 2, 28), 2);
  EXPECT_EQ(engine::DaysFromCivil(1900, 3, 1) - engine::DaysFromCivil(1900, 2, 28), 1);
  // One second before the epoch must round down to the day before; rounding towards zero would
  // give 1 January 1970.
  WallClock::SetFake(system_clock::time_point(seconds(-1)), seconds(0));
  EXPECT_EQ(WallClock::LocalNow(), (CivilTime{1969, 12, 31, 23, 59, 59, 0}));
  WallClock::UseSystem();
}

// A move past what the clock counts (about 292 years either side of 1970) stops at its
// end; it never wraps round to another century.
TEST(WallClock, AMoveBeyondItsRangeStopsAtTheEnd) {
  const auto start = system_clock::time_point(seconds(engine::DaysFromCivil(2026, 3, 1) * 86400));
  // milliseconds::min() would overflow if simply converted to the clock's finer ticks. The last
  // row is an ordinary move of one day, which must land exactly.
  const struct {
    milliseconds by;
    system_clock::time_point lands;
  } cases[] = {
      {duration_cast<milliseconds>(seconds(-10'000'000'000LL)), system_clock::time_point::min()},
      {duration_cast<milliseconds>(seconds(10'000'000'000LL)), system_clock::time_point::max()},
      {milliseconds::min(), system_clock::time_point::min()},
      {duration_cast<milliseconds>(seconds(-86400)), start - hours(24)},
  };
  for (const auto& c : cases) {
    // Each case starts afresh, so the moves do not add up.
    WallClock::SetFake(start, seconds(0));
    WallClock::Advance(c.by);
    EXPECT_EQ(WallClock::UtcNow(), c.lands) << c.by.count();
  }
  WallClock::UseSystem();
}
