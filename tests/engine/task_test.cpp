/*
 * Steps coroutines frame by frame and checks on which frame each kind of wait lets go. Starting a
 * task runs its body up to the first wait; from there it moves on only through FrameLoop::Step.
 * The coroutines hold references to locals of the test body, so those locals must outlive the
 * running task.
 */
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"

using engine::FrameLoop;
using engine::Task;
using engine::TaskRunner;

namespace {

Task Steps(std::vector<std::string>& log, bool& flag) {
  log.push_back("begin");
  co_await engine::NextFrame();
  log.push_back("next frame");
  co_await engine::WaitSeconds(0.5f);
  log.push_back("half second");
  co_await engine::WaitUntil([&flag] { return flag; });
  log.push_back("flag");
}

Task Inner(int& counter) {
  co_await engine::NextFrame();
  ++counter;
}

Task Outer(int& counter, bool& finished) {
  co_await engine::WaitTask(Inner(counter));
  finished = true;
}

Task Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

}  // namespace

class Tasks : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::Reset(); }
  void TearDown() override { engine::World::Clear(); }
};

TEST_F(Tasks, RunsToTheFirstWaitAtOnceThenResumesPerFrame) {
  std::vector<std::string> log;
  bool flag = false;
  TaskRunner::Start(Steps(log, flag));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  FrameLoop::Step(0.1f);
  EXPECT_EQ(log.back(), "next frame");
  // The half-second wait began in the first frame, so these four add only 0.4 s; the fifth one
  // below brings it to 0.5 and the task moves on.
  for (int i = 0; i < 4; ++i) FrameLoop::Step(0.1f);
  EXPECT_EQ(log.back(), "next frame");
  FrameLoop::Step(0.1f);
  EXPECT_EQ(log.back(), "half second");
  FrameLoop::Step(0.1f);
  EXPECT_EQ(log.back(), "half second");
  flag = true;
  FrameLoop::Step(0.1f);
  EXPECT_EQ(log.back(), "flag");
  EXPECT_EQ(TaskRunner::Count(), 0);
}

TEST_F(Tasks, AwaitsAnotherTask) {
  int counter = 0;
  bool finished = false;
  TaskRunner::Start(Outer(counter, finished));
  FrameLoop::Step(0.1f);
  // The second frame leaves room for Outer to resume one frame after Inner ends.
  FrameLoop::Step(0.1f);
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(finished);
}

TEST_F(Tasks, StopsWithItsOwner) {
  int ticks = 0;
  engine::GameObject* o = engine::World::CreateObject("Owner");
  auto* owner = o->AddComponent<engine::Component>();
  TaskRunner::Start(Forever(ticks), owner);
  FrameLoop::Step(0.1f);
  // One tick comes from the start itself and one from the frame.
  EXPECT_EQ(ticks, 2);
  engine::World::Destroy(o);
  FrameLoop::Step(0.1f);
  FrameLoop::Step(0.1f);
  EXPECT_EQ(TaskRunner::Count(), 0);
  // At most one further tick is accepted once the owner has been destroyed.
  EXPECT_LE(ticks, 3);
}
