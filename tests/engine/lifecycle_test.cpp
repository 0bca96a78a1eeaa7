/*
 * Checks the order in which the engine calls component hooks, through Recorder components that
 * write "tag:Hook" lines into one shared journal. A test changes the world, steps the FrameLoop
 * and compares the lines written since the last Take. Activation and enabling write their lines at
 * once, while destruction waits for the end of the frame. The last test needs no world: it asks at
 * type level which frame steps a component overrides.
 */
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/world.h"
#include "recorder.h"

using engine::FrameLoop;
using engine::World;
using Lines = std::vector<std::string>;

// The journal is shared by all recorders, so it is emptied before each test. Lines written while
// TearDown clears the world are wiped by the next SetUp.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  void TearDown() override { World::Clear(); }
  // Reading also empties the journal, so each expectation covers just the hooks since the previous
  // Take.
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
  // Start is absent from the second frame: it runs once, right before the first Update.
  EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:OnGUI"}));

  FrameLoop::Focus(false);
  FrameLoop::Pause(true);
  FrameLoop::Quit();
  EXPECT_EQ(Take(), (Lines{"a:Focus(false)", "a:Pause(true)", "a:Quit"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
  engine::GameObject* o = World::CreateObject("Sleeper");
  // The object must be inactive before the component is added, or Awake would run inside
  // AddComponent. The delay also lets the tag be set first, so the lines read "s:" and not "?:".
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
  // Deactivating the parent leaves the child's own flag alone and changes just its state in the
  // hierarchy.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
  parent->SetActive(true);
  // Awake does not run again on reactivation.
  EXPECT_EQ(Take(), (Lines{"c:OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsFrameHooks) {
  auto* r = World::CreateObject("A")->AddComponent<Recorder>();
  r->tag = "a";
  Take();
  // Disabled before its first frame, so Start is still owed and comes after the component is
  // enabled again.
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
  // Handles are taken while both objects live, since they can be tested after the destruction,
  // when the raw pointers must no longer be used.
  engine::Handle<engine::GameObject> parentHandle = parent->handle();
  engine::Handle<Recorder> childComponent = child->GetComponent<Recorder>()->handle<Recorder>();
  // This frame uses up Start and the first Update, so the lines taken later come from the teardown
  // alone.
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
      // Spawns once; without the flag the second frame would create another recorder and add its
      // lines.
      if (done) return;
      done = true;
      // The tag is set after AddComponent returns, so Awake and OnEnable have already been written
      // with "?".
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
  // A destroyed component still gets its whole last frame, Start included, before it is torn down,
  // unlike the components of a destroyed object.
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(World::Find("A"), o);
}

// The frame visits only the components with the step it runs, in tree order as the tree
// stands at the frame's start, whatever changed since the last frame.
TEST_F(Lifecycle, TheFrameFollowsTheTreeAsItChanges) {
  engine::GameObject* a = World::CreateObject("A");
  engine::GameObject* b = World::CreateObject("B");
  engine::GameObject* c = World::CreateObject("C", b);
  for (auto [object, tag] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) object->AddComponent<Recorder>()->tag = tag;
  // Steps one frame and keeps the Update order as bare tags: "a:Update" becomes "a", and lines of
  // other hooks are dropped.
  const auto updates = [] {
    FrameLoop::Step(1.0f / 60);
    Lines order;
    for (const std::string& line : Take())
      if (line.ends_with(":Update")) order.push_back(line.substr(0, line.find(':')));
    return order;
  };
  EXPECT_EQ(updates(), (Lines{"a", "b", "c"}));
  // The tree is now b, then c below it, then a below c, and the visit goes from parent to child.
  a->SetParent(c);
  EXPECT_EQ(updates(), (Lines{"b", "c", "a"}));
  // Takes a out as well, since it hangs below c.
  c->SetActive(false);
  EXPECT_EQ(updates(), Lines{"b"});
  c->SetActive(true);
  // Disabling a component, unlike deactivating its object, leaves the children running.
  b->GetComponent<Recorder>()->setEnabled(false);
  EXPECT_EQ(updates(), (Lines{"c", "a"}));
  b->GetComponent<Recorder>()->setEnabled(true);
  World::CreateObject("D", b)->AddComponent<Recorder>()->tag = "d";
  // Moves c behind the new d under b, and a travels along below c.
  c->SetAsLastSibling();
  EXPECT_EQ(updates(), (Lines{"b", "d", "c", "a"})) << "d starts and updates in its first frame";
  // By now everything hangs below b, so nothing is left to update.
  World::Destroy(b);
  EXPECT_TRUE(updates().empty());
}

namespace {

// Overrides a hook that is not a frame step, so all three questions must answer no.
struct NoSteps : engine::Component {
  void Awake() override {}
};
// Update is protected here, so the check has to work without naming the member from outside.
struct Ticks : engine::Component {
 protected:
  void Update() override {}
};
struct TicksToo : Ticks {};
struct Draws : engine::Component {
  void LateUpdate() override {}
  void OnGUI() override {}
};

}  // namespace

// The answers depend on the type alone; no component is created and no frame is run.
TEST(ComponentSteps, ATypeHasTheStepsItOverrides) {
  using namespace engine::component_steps;
  EXPECT_FALSE(HasUpdate<NoSteps>() || HasLateUpdate<NoSteps>() || HasOnGUI<NoSteps>());
  EXPECT_TRUE(HasUpdate<Ticks>()) << "declared where it cannot be named from outside";
  EXPECT_TRUE(HasUpdate<TicksToo>()) << "inherited from a base that overrides it";
  EXPECT_FALSE(HasLateUpdate<TicksToo>());
  EXPECT_TRUE(HasLateUpdate<Draws>() && HasOnGUI<Draws>());
  EXPECT_FALSE(HasUpdate<Draws>());
}
