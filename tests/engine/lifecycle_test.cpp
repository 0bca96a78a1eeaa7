#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/world.h"
#include "recorder.h"

using engine::FrameLoop;
using engine::World;
using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  void TearDown() override { World::Clear(); }
  static Lines Take() {
    Lines lines = Journal();
    Journal().clear();
    return lines;
  }
};

TEST_F(Lifecycle, HooksRunInEngineOrderAcrossFrames) {
  auto* r = World::CreateObject("A")->AddComponent<Recorder>();
  r->tag = "a";
  // Awake and OnEnable happen on creation, before the tag was set.
  EXPECT_EQ(Take(), (Lines{"?:Awake", "?:OnEnable"}));

  FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:OnGUI"}));
  FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:OnGUI"}));

  FrameLoop::Focus(false);
  FrameLoop::Pause(true);
  FrameLoop::Quit();
  EXPECT_EQ(Take(), (Lines{"a:Focus(false)", "a:Pause(true)", "a:Quit"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
  engine::GameObject* o = World::CreateObject("Sleeper");
  o->SetActive(false);
  o->AddComponent<Recorder>()->tag = "s";
  FrameLoop::Step(0.016f);
  EXPECT_TRUE(Take().empty());

  o->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"s:Awake", "s:OnEnable"}));
  o->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"s:OnDisable"}));
  FrameLoop::Step(0.016f);
  EXPECT_TRUE(Take().empty()) << "an inactive object gets no frame hooks";
}

TEST_F(Lifecycle, ParentActivationReachesChildren) {
  engine::GameObject* parent = World::CreateObject("P");
  engine::GameObject* child = World::CreateObject("C", parent);
  child->AddComponent<Recorder>()->tag = "c";
  Take();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsFrameHooks) {
  auto* r = World::CreateObject("A")->AddComponent<Recorder>();
  r->tag = "a";
  Take();
  r->setEnabled(false);
  EXPECT_EQ(Take(), (Lines{"a:OnDisable"}));
  FrameLoop::Step(0.016f);
  EXPECT_TRUE(Take().empty());
  r->setEnabled(true);
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Take(), (Lines{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnGUI"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoStale) {
  engine::GameObject* parent = World::CreateObject("Parent");
  engine::GameObject* child = World::CreateObject("Child", parent);
  auto* pr = parent->AddComponent<Recorder>();
  pr->tag = "p";
  child->AddComponent<Recorder>()->tag = "c";
  engine::Handle<engine::GameObject> parentHandle = parent->handle();
  engine::Handle<Recorder> childComponent = child->GetComponent<Recorder>()->handle<Recorder>();
  FrameLoop::Step(0.016f);
  Take();

  World::Destroy(parent);
  EXPECT_TRUE(parentHandle) << "still there until the frame ends";
  EXPECT_TRUE(parent->isDestroyed());
  FrameLoop::Step(0.016f);
  const Lines lines = Take();
  // A destroyed object gets no more frame hooks; children are torn down before parents.
  EXPECT_EQ(lines, (Lines{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
  EXPECT_FALSE(parentHandle);
  EXPECT_FALSE(childComponent);
  EXPECT_EQ(World::Find("Parent"), nullptr);
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameStartOnTheNextOne) {
  class Spawner : public engine::Component {
   public:
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      World::CreateObject("Spawned")->AddComponent<Recorder>()->tag = "n";
    }
  };
  World::CreateObject("S")->AddComponent<Spawner>();
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Take(), (Lines{"?:Awake", "?:OnEnable"}));
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Take(), (Lines{"n:Start", "n:Update", "n:LateUpdate", "n:OnGUI"}));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
  engine::GameObject* o = World::CreateObject("A");
  auto* r = o->AddComponent<Recorder>();
  r->tag = "a";
  Take();
  World::Destroy(r);
  FrameLoop::Step(0.016f);
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(World::Find("A"), o);
}
