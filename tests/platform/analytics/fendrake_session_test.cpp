// Sessions: the login on resume with its 2 s guard, the session index, the pause events
// and the forced cuts at local midnight. The network is off, so every event is read back
// from the offline queue in the order it was recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/platform/analytics/analytics_fixture.h"

namespace {

using std::chrono::seconds;

// Drives the analytics client through starts, pauses, resumes and midnights on a fake clock, then
// compares the queued events and stored preferences with the expected ones. A test calls Start
// and, where it needs a session, TriggerAppStartEvent, which records the first "$login"; Start
// alone queues nothing. From there Frames runs the frame loop, MoveClock shifts the wall clock
// without a frame, and Pause(true) and Pause(false) stand for leaving and returning. Events pile
// up in the queue, so a later list repeats the earlier entries.
class FendrakeSessionTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    NetworkOff();
  }
  // Local time of day on the fixture's date (UTC+8).
  static void SetLocalTime(int hour, int minute, int second) {
    // The fixture starts at 10:00 local time, so ten hours back is that day's midnight, and
    // SetLocalTime(10, 0, 0) gives kStartUnix again.
    const long long localMidnightUnix = kStartUnix - 10 * 3600;
    engine::WallClock::SetFake(
        std::chrono::system_clock::time_point(seconds(localMidnightUnix + hour * 3600 + minute * 60 + second)),
        std::chrono::hours(8));
  }
  static void MoveClock(long long by) { engine::WallClock::Advance(std::chrono::milliseconds(by * 1000)); }
  static std::vector<std::string> Actions() { return PostedActions(QueuedEvents()); }
  static int SessionIndex() { return engine::Prefs::GetInt("SessionIndex"); }
};

TEST_F(FendrakeSessionTest, AResumeWithinTwoSecondsOfTheStartIsIgnored) {
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  Frames(1, 1.0f);
  engine::FrameLoop::Pause(false);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"$login"}));
  // One second plus two makes three since the start, which is past the guard.
  Frames(1, 2.0f);
  engine::FrameLoop::Pause(false);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"$login", "$login"}));
}

TEST_F(FendrakeSessionTest, TheLoginCarriesTheStoredCoinsOrZero) {
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  // The coins are read as each login is recorded: the first found no text and sent "0", the second
  // sends what is stored here.
  engine::Prefs::SetString("FD_Coin", "12345");
  Frames(1, 3.0f);
  engine::FrameLoop::Pause(false);
  const auto events = QueuedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("v1"), "0");
  EXPECT_EQ(events[1].at("v1"), "12345");
}

struct ReturnCase {
  const char* name;
  long long secondsAfterPause;
  int indexRise;
};

TEST_F(FendrakeSessionTest, AReturnAfterMoreThanAMinuteOrBeforeTheLastEndStartsANewSession) {
  // The return is measured from the stored end, 10:00:10. A wait of 61 s takes the index from 1 to
  // 2; -5 s gives 10:00:05, before that end, and raises it too.
  const ReturnCase cases[] = {{"59 s", 59, 0}, {"61 s", 61, 1}, {"clock set back", -5, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh process and a reset clock, the index and time of the previous case would
    // carry over.
    FreshProcess();
    SetLocalTime(10, 0, 0);
    Start();
    FendrakeHelper::TriggerAppStartEvent();
    EXPECT_EQ(SessionIndex(), 1);
    MoveClock(10);
    engine::FrameLoop::Pause(true);
    EXPECT_EQ(engine::Prefs::GetString("SessionOver"), std::to_string(kStartUnix + 10));
    MoveClock(c.secondsAfterPause);
    engine::FrameLoop::Pause(false);
    EXPECT_EQ(SessionIndex(), 1 + c.indexRise);
  }
}

TEST_F(FendrakeSessionTest, APauseReportsBackgroundAndTheSessionLength) {
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  Frames(1, 0.5f);
  engine::FrameLoop::Pause(true);
  // Less than a second: no "$session".
  EXPECT_EQ(Actions(), (std::vector<std::string>{"$login", "background"}));
  EXPECT_EQ(QueuedEvents().back().at("v1"), "0.5");

  MoveClock(30);
  engine::FrameLoop::Pause(false);
  // The length counts from the return, without the first 0.5 s or the 30 s away; "$session"
  // carries it in whole seconds.
  Frames(1, 90.25f);
  engine::FrameLoop::Pause(true);
  const auto events = QueuedEvents();
  ASSERT_EQ(PostedActions(events),
            (std::vector<std::string>{"$login", "background", "$login", "background", "$session"}));
  EXPECT_EQ(events[3].at("v1"), "90.25");
  EXPECT_EQ(events[3].at("v2"), "0");
  EXPECT_EQ(events[4].at("v1"), "90");
  EXPECT_EQ(events[4].at("v2"), std::to_string(SessionIndex()));
}

struct MidnightCase {
  const char* name;
  int frames;
  float seconds;
};

TEST_F(FendrakeSessionTest, TheMidnightCutsFireOnceHoweverTheTicksFall) {
  // Each case covers eight seconds, from 23:59:57 to 00:00:05. The single late tick passes both
  // 23:59:59 and midnight, yet must queue the same events in the same order.
  const MidnightCase cases[] = {{"a tick a second", 8, 1.0f}, {"one late tick", 1, 8.0f}, {"short frames", 40, 0.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshProcess();
    SetLocalTime(23, 59, 57);
    Start();
    FendrakeHelper::TriggerAppStartEvent();
    const int index = SessionIndex();
    Frames(c.frames, c.seconds);
    // These further ticks would bring out a cut that fires twice.
    Frames(3, 1.0f);

    const auto events = QueuedEvents();
    ASSERT_EQ(PostedActions(events), (std::vector<std::string>{"$login", "background", "$session", "$login"}));
    // The closing session is reported under its own index, before the index rises.
    EXPECT_EQ(events[2].at("v2"), std::to_string(index));
    // At midnight an unset coin text stays empty.
    EXPECT_EQ(events[3].at("v1"), "");
    EXPECT_EQ(SessionIndex(), index + 1);
  }
}

TEST_F(FendrakeSessionTest, AMidnightSpentInTheBackgroundMakesNoCut) {
  SetLocalTime(23, 59, 50);
  Start();
  FendrakeHelper::TriggerAppStartEvent();
  Frames(1, 1.0f);
  engine::FrameLoop::Pause(true);
  // The clock goes from 23:59:51 to 00:00:11 with no frame run. The second "$login" belongs to the
  // resume; a cut would queue another "background".
  MoveClock(20);
  engine::FrameLoop::Pause(false);
  Frames(5, 1.0f);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"$login", "background", "$session", "$login"}));
}

TEST_F(FendrakeSessionTest, SequenceNumbersStartAgainAfterOneMillion) {
  // The preference holds the next number to use, so 1000000 itself is still sent, then 1, and 2 is
  // left stored.
  engine::Prefs::SetInt("FendrakeSeq", 1000000);
  Start();
  FendrakeHelper::Track("customer", {1});
  FendrakeHelper::Track("customer", {2});
  const auto events = QueuedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].at("$seq"), 1000000);
  EXPECT_EQ(events[1].at("$seq"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("FendrakeSeq"), 2);
}

}  // namespace
