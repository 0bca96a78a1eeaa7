// The seven return reminders composed from the local time of day.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "platform/bridge/qz_native_variants.h"
#include "tests/platform/bridge/bridge_fixture.h"

namespace {

using Reminders = std::vector<std::pair<std::string, float>>;

// Overrides the single call that would hand a reminder on, so the texts and waits can be read back
// in the order they were composed. Each reminder must also leave earlier notifications in place
// and carry the same sound.
class RecordingBridge : public QZNative_Android {
 public:
  void AddLocalNotification(const std::string& text, float wait, bool clearAll, const std::string& sound) override {
    reminders.emplace_back(text, wait);
    EXPECT_FALSE(clearAll);
    EXPECT_EQ(sound, "notifi.mp3");
  }
  Reminders reminders;
};

// Local time 2024-03-10 at the given time of day, in a zone eight hours east of UTC.
void SetLocalTime(int hour, int minute) {
  using namespace std::chrono;
  // The hour may go below zero here, which rolls back into the previous UTC day: 05:59 local is
  // midnight minus 3 hours plus 59 minutes, or 21:59 UTC on 9 March.
  const auto utcMidnight = sys_days{year{2024} / March / 10};
  engine::WallClock::SetFake(utcMidnight + hours(hour - 8) + minutes(minute), hours(8));
}

struct ReminderCase {
  int hour, minute;
  // Seconds from the set time, in the order the reminders are added: the first text, three noons,
  // three evenings.
  std::vector<float> waits;
};

class ReminderTimes : public BridgeTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTimes, SevenRemindersAtTheirTimes) {
  SetLocalTime(GetParam().hour, GetParam().minute);
  engine::Random::Seed(7);
  RecordingBridge bridge;
  bridge.AddCommonLocalNotifications("next", "noon", "evening");
  const auto& w = GetParam().waits;
  // Exact float comparison works because the waits are whole seconds, far below the 2^24 up to
  // which a float holds every integer.
  EXPECT_EQ(bridge.reminders, (Reminders{{"next", w[0]}, {"noon", w[1]}, {"noon", w[2]}, {"noon", w[3]},
                                         {"evening", w[4]}, {"evening", w[5]}, {"evening", w[6]}}));
}

// The waits can be checked by hand. From 05:59, 57660 s is 16 h 1 min and gives 22:00 the same
// day; 108060 s is 30 h 1 min and gives noon the next day; 216060 s is 60 h 1 min and gives 18:00
// two days ahead. The cases at 05:59 and 06:00 sit on either side of the switch.
INSTANTIATE_TEST_SUITE_P(
    TimesOfDay, ReminderTimes,
    ::testing::Values(
        // 05:59: tonight at 22:00; noons 1, 3, 5 days ahead; evenings 2, 4, 6.
        ReminderCase{5, 59, {57660, 108060, 280860, 453660, 216060, 388860, 561660}},
        // 06:00: a day ahead; noons 2, 4, 6 days ahead; evenings 3, 5, 7.
        ReminderCase{6, 0, {86400, 194400, 367200, 540000, 302400, 475200, 648000}},
        // 23:30: tomorrow at 22:00; the others as from 06:00.
        ReminderCase{23, 30, {81000, 131400, 304200, 477000, 239400, 412200, 585000}}));

TEST_F(BridgeTest, EachReminderPicksItsOwnChoiceRepeatablyWithASeed) {
  SetLocalTime(12, 0);
  auto compose = [] {
    // Seeding inside the lambda restarts the random sequence for each composition; without it the
    // second run would go on from where the first stopped.
    engine::Random::Seed(42);
    RecordingBridge bridge;
    bridge.AddCommonLocalNotifications("a|||b|||c", "n1|||n2", "e");
    return bridge.reminders;
  };
  const Reminders first = compose();
  EXPECT_EQ(compose(), first);
  EXPECT_TRUE(std::set<std::string>({"a", "b", "c"}).count(first[0].first));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(first[i].first == "n1" || first[i].first == "n2");
  for (int i = 4; i <= 6; ++i) EXPECT_EQ(first[i].first, "e");
}

TEST(RandomString, EveryPieceCanBePickedEmptyOnesIncluded) {
  engine::Random::Seed(1);
  std::set<std::string> seen;
  // The trailing separator makes a third, empty piece, which counts as a choice like the others.
  for (int i = 0; i < 200; ++i) seen.insert(QZNative::getRandomString("x|||y|||"));
  EXPECT_EQ(seen, (std::set<std::string>{"x", "y", ""}));
  EXPECT_EQ(QZNative::getRandomString("alone"), "alone");
  EXPECT_EQ(QZNative::getRandomString(""), "");
}

TEST_F(BridgeTest, AndroidComposesTheNotificationButSendsNothing) {
  SetLocalTime(12, 0);
  // This goes through the fixture's bridge rather than RecordingBridge, so the platform's own
  // AddLocalNotification runs and must leave the native log empty.
  bridge().AddCommonLocalNotifications("a", "b", "c");
  EXPECT_TRUE(native->Log().empty());
}

}  // namespace
