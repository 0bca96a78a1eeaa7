/*
 * Checks the coroutine manager and its runner by stepping the frame loop by hand. Callbacks append
 * short notes to a shared list, and the tests compare the joined notes after each step, which
 * shows both the order and the frame in which things ran. Named queues give up one callback a
 * frame, immediate callbacks are emptied first, and routines started through DoAction wait on
 * frames, game time or a web request.
 */
#include "frame/coroutines/coroutine_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/coroutines/coroutine_manager.h"
#include "tests/frame/support/fresh_game.h"
#include "tests/support/loopback_server.h"

namespace {

// Each test starts with a fresh game and no manager, and TearDown also clears leftover tasks,
// since some tests end with routines still waiting.
class CoroutineRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGame();
    CoroutineManager::Release();
  }
  void TearDown() override {
    CoroutineManager::Release();
    engine::TaskRunner::Clear();
    FreshGame();
  }
  // The default step is 0.1 s of game time; the delays in the tests below are chosen against it.
  static void Frame(float seconds = 0.1f) { engine::FrameLoop::Step(seconds); }
  CoroutineRunner::Action Note(const std::string& text) {
    return [this, text] { ran.push_back(text); };
  }
  // Joins the notes and empties the list, so an expectation covers just what ran since the last
  // call.
  std::string TakeRan() {
    std::string joined;
    for (const auto& r : ran) joined += (joined.empty() ? "" : "+") + r;
    ran.clear();
    return joined;
  }
  std::vector<std::string> ran;
};

TEST_F(CoroutineRunnerTest, EachNamedQueueAdvancesOneCallbackAFrame) {
  CoroutineManager& manager = CoroutineManager::Instance();
  for (const char* a : {"a1", "a2", "a3"}) manager.QueueAction("a", Note(a));
  for (const char* b : {"b1", "b2"}) manager.QueueAction("b", Note(b));
  Frame();
  EXPECT_EQ(TakeRan(), "a1+b1");
  Frame();
  EXPECT_EQ(TakeRan(), "a2+b2");
  Frame();
  EXPECT_EQ(TakeRan(), "a3");
  Frame();
  EXPECT_EQ(TakeRan(), "");
}

TEST_F(CoroutineRunnerTest, ImmediateCallbacksAllRunFirst) {
  CoroutineManager& manager = CoroutineManager::Instance();
  manager.QueueAction("a", Note("a1"));
  manager.ImmediateAction(Note("i1"));
  // A callback added by a running immediate callback still runs ahead of the queues in the same
  // frame, so one that keeps re-adding itself would hold up the frame.
  manager.ImmediateAction([&] {
    ran.push_back("i2");
    manager.ImmediateAction(Note("i3"));  // added while emptying: same pass
  });
  Frame();
  EXPECT_EQ(TakeRan(), "i1+i2+i3+a1");
}

TEST_F(CoroutineRunnerTest, ClearedQueueKeepsItsPlaceAndNewQueuesWaitAFrame) {
  CoroutineManager& manager = CoroutineManager::Instance();
  manager.QueueAction("a", Note("a1"));
  manager.QueueAction("a", Note("a2"));
  // Queue c is created while the queues are being worked through, so its first callback waits for
  // the next frame.
  manager.QueueAction("b", [&] {
    ran.push_back("b1");
    manager.QueueAction("c", Note("c1"));
  });
  // Clearing drops a1 and a2 but not the queue's place: refilled later, it still runs ahead of b
  // and c. Clearing an empty or unknown name does nothing.
  manager.ClearQueue("a");
  manager.ClearQueue("");
  manager.ClearQueue("unknown");
  Frame();
  EXPECT_EQ(TakeRan(), "b1");
  manager.QueueAction("a", Note("a3"));
  manager.QueueAction("b", Note("b2"));
  Frame();
  EXPECT_EQ(TakeRan(), "a3+b2+c1");
}

TEST_F(CoroutineRunnerTest, ManagerPersistsAndDisposeStopsTheRunner) {
  CoroutineManager& manager = CoroutineManager::Instance();
  ASSERT_NE(manager.hoster(), nullptr);
  EXPECT_EQ(manager.hoster()->gameObject().name(), "CoroutineRunner");
  manager.QueueAction("a", Note("a1"));
  manager.QueueAction("a", Note("a2"));
  // The runner still works through the current frame, so a1 runs, but a2 is lost. Later queueing
  // is accepted and has no effect.
  manager.Dispose();
  Frame();  // the runner goes at the end of this frame
  EXPECT_EQ(TakeRan(), "a1");
  EXPECT_EQ(manager.hoster(), nullptr);
  EXPECT_NE(engine::World::Find("CoroutineRunner"), nullptr);  // the object stays
  manager.QueueAction("a", Note("a3"));
  Frame();
  EXPECT_EQ(TakeRan(), "");
}

TEST_F(CoroutineRunnerTest, RoutinesRunInFramesAndGameTime) {
  CoroutineManager& manager = CoroutineManager::Instance();
  // The first callback runs inside DoAction, before any frame; the others follow one a frame.
  manager.DoAction(std::vector<CoroutineRunner::Action>{Note("x0"), Note("x1"), Note("x2")});
  EXPECT_EQ(TakeRan(), "x0");
  Frame();
  EXPECT_EQ(TakeRan(), "x1");
  Frame();
  EXPECT_EQ(TakeRan(), "x2");

  // At 0.1 s a frame, 0.25 s has passed only in the third frame, so b is absent after two.
  manager.DoAction(CoroutineRunner::DelayBetweenActions(Note("a"), 0.25f, Note("b")));
  EXPECT_EQ(TakeRan(), "a");
  Frame();
  Frame();
  EXPECT_EQ(TakeRan(), "");
  Frame();
  EXPECT_EQ(TakeRan(), "b");

  // The argument 7 is kept until the delay ends: 0.1 s is too short for 0.15 s, 0.2 s is enough.
  manager.DoAction(CoroutineRunner::ActionAfterDelay<int>(
      [&](int v) { ran.push_back("p" + std::to_string(v)); }, 0.15f, 7));
  Frame();
  EXPECT_EQ(TakeRan(), "");
  Frame();
  EXPECT_EQ(TakeRan(), "p7");
}

TEST_F(CoroutineRunnerTest, DelayedOneByOneEndsTwoDelaysAfterItsStart) {
  CoroutineManager& manager = CoroutineManager::Instance();
  auto* runner = manager.hoster();
  const int id = engine::TaskRunner::Start(
      CoroutineRunner::ActionOneByOneWithDelay({Note("d0"), Note("d1")}, 0.3f), runner);
  ASSERT_NE(id, 0);
  EXPECT_EQ(TakeRan(), "d0");
  // This count includes the routine itself, so its end shows as one less.
  const int before = engine::TaskRunner::Count();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(TakeRan(), "d1");
  // A delay follows the last callback too. Two frames after d1 the routine is still waiting; after
  // four, 0.4 s, the 0.3 s are over and it has ended.
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_EQ(engine::TaskRunner::Count(), before);  // still waiting its last delay
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_EQ(engine::TaskRunner::Count(), before - 1);
}

TEST_F(CoroutineRunnerTest, TestRoutinesEndWhenTheTestSaysFalse) {
  CoroutineManager& manager = CoroutineManager::Instance();
  int intervalRuns = 0;
  // The test is false at its first call, so this routine runs once, after the first 0.2 s, and
  // stops.
  manager.DoAction(CoroutineRunner::InfiniteDoOneAction([&] { return ++intervalRuns < 0; }, 0.2f));
  int frameRuns = 0;
  // True for the first and second calls and false at the third, which ends the routine although
  // more frames follow. The first call waits for a frame and is not made inside DoAction.
  manager.DoAction(CoroutineRunner::EveryFrameDoOneAction([&] { return ++frameRuns < 3; }));
  EXPECT_EQ(frameRuns, 0);
  Frame();
  EXPECT_EQ(intervalRuns, 0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(intervalRuns, 1);  // once, one interval after the start
  EXPECT_EQ(frameRuns, 3);
}

TEST_F(CoroutineRunnerTest, LoaderHandsOverFailedAndSucceededFetches) {
  test_support::LoopbackServer server;
  server.Answer("/ok", {.status = 200, .body = "hello"});
  CoroutineManager& manager = CoroutineManager::Instance();
  std::vector<std::string> bodies;
  // The loader passes on the finished request whatever its status, so the callback has to look at
  // the status itself.
  const auto keep = [&](const engine::HttpRequest& request) {
    bodies.push_back(std::to_string(request.result().status) + ":" + request.result().body);
  };
  manager.DoAction(CoroutineRunner::WWWLoader(server.Url("/ok"), keep));
  manager.DoAction(CoroutineRunner::WWWLoader(server.Url("/missing"), keep));
  // The fetch needs real time as well as frames, hence the sleep; the limit of 600 turns keeps a
  // lost reply from hanging the test.
  for (int i = 0; i < 600 && bodies.size() < 2; ++i) {
    Frame(0.01f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(bodies.size(), 2u);
  // The two requests can finish in either order, so they are sorted before comparing; 200 comes
  // before 404.
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies[0], "200:hello");
  EXPECT_EQ(bodies[1].substr(0, 4), "404:");
}

}  // namespace
