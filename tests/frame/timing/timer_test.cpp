/*
 * Drives the timer service frame by frame and checks when callbacks run, how often, and what
 * happens when they destroy, create or throw during a pass. A test registers timers, then calls
 * Frame, which sets the clock and runs one pass; callbacks made by Note add a label with the frame
 * number to calls. Timers, bus and clock are global, so the fixture resets them around each test.
 * Intervals are mostly binary fractions such as 0.25, whose sums are exact, so the expected frame
 * numbers are exact too.
 */
#include "frame/timing/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "tests/frame/support/log_capture.h"

namespace {

class TimerTest : public testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Also called between the cases of a table, since a timer left from one case would go on running
  // in the next.
  static void Reset() {
    Timer::DestroyAllTimer(false);
    EventMgr::Release();
    engine::Time::Reset();
  }

  // One frame of `seconds`, with the timer pass the bus would run.
  static void Frame(float seconds) {
    engine::Time::BeginFrame(seconds);
    Timer::Update();
  }
  // The frame number is read when the callback runs: "delay@4" means the fourth frame since the
  // clock was reset.
  TimerCallBack Note(std::string name) {
    return [this, name](const TimerArgs&) { calls.push_back(name + "@" + std::to_string(engine::Time::frameCount())); };
  }

  std::vector<std::string> calls;
  LogCapture log;
};

// Three frames make 0.375 s and the fourth reaches 0.5 s exactly. The four frames after it show
// that the call is not repeated and that the timer has left the list.
TEST_F(TimerTest, DelayedCallRunsOnceInTheFrameThatReachesTheDelay) {
  const auto timer = Timer::DelayCallBack(0.5f, Note("delay"));
  for (int i = 0; i < 3; ++i) Frame(0.125f);
  EXPECT_TRUE(calls.empty());
  for (int i = 0; i < 5; ++i) Frame(0.125f);
  EXPECT_EQ(calls, (std::vector<std::string>{"delay@4"}));
  EXPECT_FALSE(Timer::GetIsExistTimer(timer->timerName_));
}

// 1/60 has no exact binary form, so the sum may reach 0.5 in frame 30 or just miss it until 31.
// Both are accepted.
TEST_F(TimerTest, DelayedCallAtSixtyFramesPerSecondRunsOnceAroundHalfASecond) {
  const auto timer = Timer::DelayCallBack(0.5f, Note("delay"));
  for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0] == "delay@30" || calls[0] == "delay@31") << calls[0];
  EXPECT_FALSE(Timer::GetIsExistTimer(timer->timerName_));
}

// A count of 0 acts like 1, and a negative count runs without end: 20 frames of one interval each
// give 20 calls, and the timer still exists afterwards.
TEST_F(TimerTest, RepeatCounts) {
  struct Case {
    int count;
    int expectedCalls;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{-1, 20}, Case{-7, 20}}) {
    Reset();
    int called = 0;
    const auto timer = Timer::CallBackOfIntervalTimer(0.25f, c.count, [&](const TimerArgs&) { ++called; });
    for (int i = 0; i < 20; ++i) Frame(0.25f);
    EXPECT_EQ(called, c.expectedCalls) << "count " << c.count;
    EXPECT_EQ(Timer::GetIsExistTimer(timer->timerName_), c.count < 0) << "count " << c.count;
  }
}

TEST_F(TimerTest, CountedCallsComeOneIntervalApart) {
  Timer::CallBackOfIntervalTimer(0.5f, 3, Note("tick"));
  for (int i = 0; i < 10; ++i) Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"tick@2", "tick@4", "tick@6"}));
}

// The 2 s frame covers four intervals of 0.5 s but gives a single call.
TEST_F(TimerTest, ALongFrameGivesOneCallNotSeveral) {
  Timer::CallBackOfIntervalTimer(0.5f, Note("tick"));
  Frame(2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"tick@1"}));
  // The time beyond the interval is dropped: the next call needs a whole interval again.
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "tick@3"}));
}

// At scale 0 the scaled frame length is 0, so the second timer never gets nearer to its delay,
// while the first one is due in frame 1.
TEST_F(TimerTest, RealTimeTimersIgnoreTheTimeScale) {
  engine::Time::setTimeScale(0);
  Timer::DelayCallBack(0.25f, true, Note("real"));
  Timer::DelayCallBack(0.25f, false, Note("scaled"));
  for (int i = 0; i < 4; ++i) Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"real@1"}));
  engine::Time::setTimeScale(1);
}

TEST_F(TimerTest, ZeroIntervalCallsAtTheFirstPassNotAtCreation) {
  Timer::DelayCallBack(0, Note("now"));
  EXPECT_TRUE(calls.empty());
  Frame(0.01f);
  EXPECT_EQ(calls, (std::vector<std::string>{"now@1"}));
}

// any_cast<int> needs the stored value to be exactly an int, as the literal 7 is.
TEST_F(TimerTest, ArgumentsReachEveryCall) {
  std::vector<int> seen;
  Timer::CallBackOfIntervalTimer(
      0.25f, 2, [&](const TimerArgs& objs) { seen.push_back(std::any_cast<int>(objs.at(0))); }, {7});
  for (int i = 0; i < 3; ++i) Frame(0.25f);
  EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

// An empty name given to AddTimer is kept, whereas DelayCallBack without a name makes up a
// different one for each timer. Looking up a missing name throws instead of giving a null handle,
// so callers check GetIsExistTimer first if they are not sure.
TEST_F(TimerTest, NamesAndUnnamedTimers) {
  const auto named = Timer::AddTimer(1, false, 0, "itisok", nullptr);
  const auto empty = Timer::AddTimer(1, false, 0, "", nullptr);
  const auto first = Timer::DelayCallBack(1, nullptr);
  const auto second = Timer::DelayCallBack(1, nullptr);
  EXPECT_EQ(named->timerName_, "itisok");
  EXPECT_EQ(empty->timerName_, "");
  EXPECT_FALSE(first->timerName_.empty());
  EXPECT_NE(first->timerName_, second->timerName_);
  EXPECT_EQ(Timer::GetTimer("itisok"), named);
  try {
    Timer::GetTimer("close");
    ADD_FAILURE() << "no timer named close";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Get Timer  Exception not find ->close<-");
  }
}

TEST_F(TimerTest, DestroyingByNameRemovesEveryTimerOfThatName) {
  Timer::AddTimer(0.25f, false, -1, "shouzhi", Note("one"));
  Timer::AddTimer(0.25f, false, -1, "shouzhi", Note("two"));
  Timer::AddTimer(0.25f, false, -1, "other", Note("other"));
  Timer::DestroyTimer("shouzhi", false);
  EXPECT_FALSE(Timer::GetIsExistTimer("shouzhi"));
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"other@1"}));
}

// The repeated "tick@1" is the farewell call made by DestroyTimer itself. It is not counted, so
// currentRepeat_ stays at 1, and the second regular call never comes.
TEST_F(TimerTest, DestroyingWithCallBackCallsOnceMoreUncounted) {
  const auto timer = Timer::CallBackOfIntervalTimer(0.25f, 2, Note("tick"));
  Frame(0.25f);
  Timer::DestroyTimer(timer, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"tick@1", "tick@1"}));
  EXPECT_EQ(timer->currentRepeat_, 1);
  Frame(0.25f);
  EXPECT_EQ(calls.size(), 2u);
}

// The handle still points to a finished timer, yet the service no longer lists it. Asking for the
// farewell call then does not run the callback, and an empty handle is logged in the same way,
// with nothing after the last space.
TEST_F(TimerTest, DestroyingOrResettingATimerThatEndedLogsAndChangesNothing) {
  const auto timer = Timer::DelayCallBack(0.25f, Note("once"));
  Frame(0.25f);
  Timer::DestroyTimer(timer, true);
  Timer::ResetTimer(timer);
  Timer::DestroyTimer(Timer::Handle{}, false);
  EXPECT_EQ(calls, (std::vector<std::string>{"once@1"}));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Timer DestroyTimer error: dont exist timer TimerEvent",
                                                    "Timer ResetTimer error: dont exist timer TimerEvent",
                                                    "Timer DestroyTimer error: dont exist timer "}));
}

// The reset after frame 2 throws away 0.25 s and the one counted call. Frames 3 and 4 fill a new
// interval, frame 5 gives the second call of the new count, and frame 6 gives none. Without the
// reset the second call would come in frame 3.
TEST_F(TimerTest, ResetStartsTheIntervalAndTheCountAgain) {
  const auto timer = Timer::AddTimer(0.5f, false, 2, "r", Note("r"));
  Frame(0.5f);
  Frame(0.25f);
  Timer::ResetTimer("r");
  EXPECT_EQ(timer->currentRepeat_, 0);
  Frame(0.25f);
  Frame(0.25f);
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"r@1", "r@4", "r@5"}));
}

// The pass goes in order of creation. The callback removes one timer that was already visited and
// one still to come, and "last" must be neither skipped nor advanced twice. The removed "after" is
// not advanced either, so its currentTimer_ stays 0.
TEST_F(TimerTest, CallbacksThatDestroyTheirNeighbours) {
  // Declared before the timers are made, because the callback refers to handles that are assigned
  // later.
  Timer::Handle before, self, after, last;
  before = Timer::CallBackOfIntervalTimer(0.25f, Note("before"));
  self = Timer::CallBackOfIntervalTimer(0.25f, [&](const TimerArgs&) {
    calls.push_back("self");
    Timer::DestroyTimer(before, false);
    Timer::DestroyTimer(after, false);
  });
  after = Timer::CallBackOfIntervalTimer(0.25f, Note("after"));
  last = Timer::CallBackOfIntervalTimer(0.25f, Note("last"));
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before@1", "self", "last@1"}));
  EXPECT_EQ(after->currentTimer_, 0);
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"before@1", "self", "last@1", "self", "last@2"}));
  EXPECT_EQ(last->currentTimer_, 0);
}

// The second callback empties the list in the middle of the pass, so the third timer, due in the
// same frame, is not called. Destroying a timer from its own callback logs no error when the pass
// returns to it.
TEST_F(TimerTest, ATimerMayDestroyItselfOrEveryTimerFromItsCall) {
  Timer::Handle self;
  self = Timer::CallBackOfIntervalTimer(0.25f, [&](const TimerArgs&) {
    calls.push_back("self");
    Timer::DestroyTimer(self, false);
  });
  Timer::CallBackOfIntervalTimer(0.25f, [&](const TimerArgs&) {
    calls.push_back("all");
    Timer::DestroyAllTimer(false);
  });
  Timer::CallBackOfIntervalTimer(0.25f, Note("never"));
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "all"}));
  EXPECT_TRUE(log.Errors().empty());
}

// "first" destroys "second" before its turn, so "second" gets no call. "third" is called once
// although it had three calls left, and its label ends in 0 because no frame has begun.
TEST_F(TimerTest, DestroyingAllCallsEachLiveTimerOnceInOrderThenEmptiesTheList) {
  Timer::Handle second;
  Timer::CallBackOfIntervalTimer(1, [&](const TimerArgs&) {
    calls.push_back("first");
    Timer::DestroyTimer(second, false);
  });
  second = Timer::CallBackOfIntervalTimer(1, Note("second"));
  Timer::CallBackOfIntervalTimer(1, 3, Note("third"));
  Timer::DestroyAllTimer(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third@0"}));
  Frame(1);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(log.Errors().empty());
}

// The new timer joins the list while the pass is still running and receives the same 0.25 s, so it
// is due at once.
TEST_F(TimerTest, ATimerMadeByACallbackIsAdvancedInTheSamePass) {
  Timer::DelayCallBack(0.25f, [&](const TimerArgs&) { Timer::DelayCallBack(0.25f, Note("child")); });
  Frame(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"child@1"}));
}

// A call that throws still counts: after two failures the timer is finished and the third frame
// calls nothing.
TEST_F(TimerTest, AFailingCallbackIsLoggedAndTheTimerGoesOn) {
  int called = 0;
  Timer::CallBackOfIntervalTimer(0.25f, 2, [&](const TimerArgs&) {
    ++called;
    throw std::runtime_error("bad callback");
  });
  Frame(0.25f);
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"bad callback", "bad callback"}));
}

// Before Init nothing links the service to the bus, so the first notification is lost on it. The
// second one uses the same frame's 0.25 s, as the clock has not moved in between.
TEST_F(TimerTest, InitHangsTheServiceOnTheFrameEvent) {
  Timer::DelayCallBack(0.25f, Note("delay"));
  engine::Time::BeginFrame(0.25f);
  EventMgr::Notify(EventUtil::onApplicationUpdate);
  EXPECT_TRUE(calls.empty());
  Timer::Init();
  EventMgr::Notify(EventUtil::onApplicationUpdate);
  EXPECT_EQ(calls, (std::vector<std::string>{"delay@1"}));
}

// Calls the hooks directly on a local object, without the pool. OnPush marks the timer as stopped;
// after OnPop it has to look new, with no name, count or callback left from its last use.
TEST_F(TimerTest, PoolHooksClearTheTimer) {
  TimerEvent timer;
  timer.timerName_ = "x";
  timer.repeatCount_ = 3;
  timer.callBack_ = [](const TimerArgs&) {};
  timer.OnPush();
  EXPECT_TRUE(timer.isStop_);
  timer.OnPop();
  EXPECT_EQ(timer.timerName_, "");
  EXPECT_EQ(timer.repeatCount_, 0);
  EXPECT_FALSE(timer.callBack_);
  EXPECT_FALSE(timer.isStop_);
}

}  // namespace
