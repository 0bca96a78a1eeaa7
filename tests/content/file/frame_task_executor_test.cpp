/*
 * Drives an executor object through frames of the engine harness and checks when its callback
 * fires. Both ways of giving it work are covered: a condition that is polled and a coroutine task.
 * Looking the object up by name in the world shows whether it has removed itself.
 */
#include <gtest/gtest.h>

#include "content/file/frame_task_executor.h"
#include "engine/harness.h"
#include "engine/world.h"

namespace {

class FrameTaskExecutorTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::World::Clear(); }
  engine::Harness harness;
};

TEST_F(FrameTaskExecutorTest, CallsBackOnceTheOperationIsDoneAndRemovesItself) {
  bool done = false;
  int calls = 0;
  FrameTaskExecutor::Create([&] { return done; }, [&] { ++calls; });
  harness.Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(engine::World::Find("FrameTaskExecutor"), nullptr);
  done = true;
  harness.Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine::World::Find("FrameTaskExecutor"), nullptr);
}

engine::Task TwoFrames(int& steps) {
  ++steps;
  co_await engine::NextFrame{};
  ++steps;
  co_await engine::NextFrame{};
  ++steps;
}

TEST_F(FrameTaskExecutorTest, RunsATaskToItsEnd) {
  int steps = 0;
  bool called = false;
  // The callback samples steps at the moment it fires, so called stays false if it comes before
  // the third increment.
  FrameTaskExecutor::Create(TwoFrames(steps), [&] { called = steps == 3; });
  harness.Frames(6);
  EXPECT_TRUE(called);
  // An operation that is none counts as done at once; the callback may be none too.
  FrameTaskExecutor::Create(FrameTaskExecutor::IsDone{}, {});
  harness.Frames(3);
  EXPECT_EQ(engine::World::Find("FrameTaskExecutor"), nullptr);
}

}  // namespace
