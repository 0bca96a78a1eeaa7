// Time-zone texts and the local-day session cuts of the analytics client.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/analytics/fendrake_time.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Passes fixed offsets, instants and pairs of local seconds to the time helpers and compares their
// results, with no fixture or clock involved. One sign covers both hours and minutes, so minus 3 h
// 30 min gives "GMT-03:30".
TEST(FendrakeTimeTest, GmtOffsetText) {
  EXPECT_EQ(GmtOffsetText(seconds(0)), "GMT+00:00");
  EXPECT_EQ(GmtOffsetText(hours(8)), "GMT+08:00");
  EXPECT_EQ(GmtOffsetText(hours(5) + minutes(45)), "GMT+05:45");
  EXPECT_EQ(GmtOffsetText(-(hours(3) + minutes(30))), "GMT-03:30");
  EXPECT_EQ(GmtOffsetText(hours(-10)), "GMT-10:00");
}

TEST(FendrakeTimeTest, UnixSecondsRoundDownOrToTheNearest) {
  const std::chrono::system_clock::time_point t(std::chrono::milliseconds(1'700'000'000'600));
  EXPECT_EQ(UnixSeconds(t), 1'700'000'000);
  EXPECT_EQ(UnixSecondsRounded(t), 1'700'000'001);
}

struct CutCase {
  const char* name;
  long long last;
  long long now;
  bool endOfDay;
  bool midnight;
};

// A cut fires when it lies after `last` and not after `now`. From day - 1 to day only midnight
// fires, since 23:59:59 was already reached. The step from -2 to 0 passes both -1 and 0; day
// numbers divided toward zero would put its two ends on the same day.
TEST(FendrakeTimeTest, DayCutsFireWhenATickPassesThem) {
  constexpr long long day = 19'000LL * 86'400;  // a local midnight
  const CutCase cases[] = {
      {"to 23:59:59", day - 2, day - 1, true, false},
      {"to midnight", day - 1, day, false, true},
      {"late tick over both", day - 3, day + 2, true, true},
      {"after midnight", day, day + 1, false, false},
      {"same second", day - 1, day - 1, false, false},
      {"clock set back over both", day + 5, day - 5, false, false},
      {"midday", day + 43'199, day + 43'200, false, false},
      {"before 1970", -2, 0, true, true},
  };
  for (const auto& c : cases) {
    const DayCuts cuts = DayCutsCrossed(c.last, c.now);
    EXPECT_EQ(cuts.endOfDay, c.endOfDay) << c.name;
    EXPECT_EQ(cuts.midnight, c.midnight) << c.name;
  }
}

}  // namespace
