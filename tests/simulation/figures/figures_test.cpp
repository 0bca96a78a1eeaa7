// Figures and their behaviours: the step of a walk, following a path node by node, which
// of the two skeletons shows, the animation states, the behaviour managers, an animal's
// endless round and the walking paths the map hands out.
#include <cmath>

#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "simulation/figures/behaviour_with_movement.h"
#include "simulation/figures/customer_behaviour_mgr.h"
#include "simulation/figures/move_entity.h"
#include "simulation/figures/movement.h"
#include "tests/simulation/figures/visit_fixture.h"

namespace {

// Drives figures by hand or through the harness and checks where they stand, which clips play and
// which behaviour is current. Most tests build a figure, give a behaviour its path, set the length
// of a frame with Time::BeginFrame and then step the behaviour, so frame length and Speed together
// decide each move. The animal test instead lets harness frames start the figure and carry it
// along. The last test asks the map for its paths and compares their nodes.
class FigureMotion : public VisitTest {
 protected:
  // A figure at `at` with a front and, when asked, a back skeleton.
  template <class T = Entity>
  T* Figure(engine::Vector3 at, bool withBack = true) {
    engine::GameObject* object = engine::World::CreateObject("Figure");
    object->transform().setPosition(at);
    auto* figure = object->AddComponent<T>();
    figure->animator_ = Skeleton("Front", object);
    if (withBack) figure->animator_back_ = Skeleton("Back", object);
    return figure;
  }
  static engine::Handle<engine::SkeletonAnimation> Skeleton(const char* name, engine::GameObject* parent) {
    auto* skeleton = engine::World::CreateObject(name, parent)->AddComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonName("visitor_fixture");
    return skeleton->handle<engine::SkeletonAnimation>();
  }
  // Reads the skeleton object's own switch: front and back are child objects, so either can be
  // hidden while the figure itself stays active.
  static bool Shows(const engine::Handle<engine::SkeletonAnimation>& skeleton) {
    return skeleton->gameObject().activeSelf();
  }
};

// A step is Speed times the frame's length: 2 * 0.5 = 1 unit along the straight line to the
// destination. For {6, 8}, at distance 10, that gives {0.6, 0.8}. The close target lies 0.5 away,
// less than one step, so the figure lands on it exactly.
TEST_F(FigureMotion, AStepGoesStraightAtTheFiguresSpeedNeverPastItsTargetAndFacesTheWayItGoes) {
  struct Case {
    const char* what;
    engine::Vector3 destination;
    engine::Vector3 expected;
    float facingY;  // the figure starts turned by 90 to see whether it is touched
  } const cases[] = {
      {"right: mirrored", {10, 0, 0}, {1, 0, 0}, 180},
      {"left: as drawn", {-10, 0, 0}, {-1, 0, 0}, 0},
      {"up: facing untouched", {0, 10, 0}, {0, 1, 1}, 90},
      {"diagonal 3-4-5", {6, 8, 0}, {0.6f, 0.8f, 0.8f}, 180},
      {"close: stops on it, facing untouched", {0.3f, -0.4f, 0}, {0.3f, -0.4f, -0.4f}, 90},
  };
  for (const Case& c : cases) {
    Entity* figure = Figure({0, 0, 0});
    figure->Speed = 2;
    figure->transform().setLocalEulerAngles({0, 90, 0});
    Movement step(*figure);
    step.Destination = c.destination;
    // The frame has to begin before Move, which takes its step length from the current frame time.
    engine::Time::BeginFrame(0.5f);
    step.Move();
    const engine::Vector3 at = figure->transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-5f) << c.what;
    EXPECT_NEAR(at.y, c.expected.y, 1e-5f) << c.what;
    EXPECT_EQ(at.z, at.y) << c.what << ": a figure stands at z = y";
    EXPECT_NEAR(figure->transform().localEulerAngles().y, c.facingY, 1e-3f) << c.what;
    engine::World::Destroy(&figure->gameObject());
  }
}

// At Speed 3 and 0.1 s a frame the figure covers 0.3 a step, so it stands at 0.3, 0.6, 0.9 and
// then exactly 1. The frame that reaches the last node does not yet call the callback; each later
// Behave does, so a callback must bear being called repeatedly.
TEST_F(FigureMotion, AWalkFollowsItsNodesAndCallsItsArrivalOnEveryFrameAfterTheLast) {
  Entity* figure = Figure({0, 0, 0});
  figure->Speed = 3;
  JustMove walk(*figure);
  int arrivals = 0;
  // The first node is under the figure already: it is passed on the first frame.
  walk.SetPathNodes({{0, 0.005f, 0}, {1, 0, 0}}, [&] { ++arrivals; });
  walk.Behave();
  EXPECT_EQ(figure->transform().position(), (engine::Vector3{0, 0, 0})) << "the first frame only took the next node";
  int frames = 0;
  // The limit of 100 frames lets a walk that never arrives fail on the position check below
  // instead of hanging the test.
  while (!walk.isArrive() && frames++ < 100) {
    engine::Time::BeginFrame(0.1f);
    walk.Behave();
  }
  EXPECT_EQ(figure->transform().position(), (engine::Vector3{1, 0, 0}));
  EXPECT_EQ(arrivals, 0);
  for (int i = 0; i < 3; ++i) walk.Behave();
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(figure->curAnimatorControllerType_, AnimatorControllerType::walk);
}

// With no node to take, the first Behave already calls the callback, so a caller that passes on an
// empty path gets its arrival without any movement.
TEST_F(FigureMotion, AWalkOnAnEmptyPathArrivesAtOnceWhereTheFigureStands) {
  Entity* figure = Figure({2, 3, 3});
  JustMove walk(*figure);
  int arrivals = 0;
  walk.SetPathNodes({}, [&] { ++arrivals; });
  walk.Behave();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(figure->transform().position(), (engine::Vector3{2, 3, 3}));
}

// SetPathNodes picks the skeleton by itself, from whether the node lies above or below the figure;
// no Behave is needed before the right side shows.
TEST_F(FigureMotion, HeadingUpTheScreenShowsTheBackAndAFigureWithoutOneShowsItsFront) {
  Entity* figure = Figure({0, 0, 0});
  JustMove walk(*figure);
  walk.SetPathNodes({{0, 2, 0}});
  EXPECT_TRUE(Shows(figure->animator_back_));
  EXPECT_FALSE(Shows(figure->animator_));
  walk.SetPathNodes({{0, -2, 0}});
  EXPECT_FALSE(Shows(figure->animator_back_));
  EXPECT_TRUE(Shows(figure->animator_));

  Entity* frontOnly = Figure({0, 0, 0}, false);
  // The front is hidden first, so the check passes only if ChangeVertical turns it on again.
  frontOnly->animator_->gameObject().SetActive(false);
  frontOnly->ChangeVertical(true);
  EXPECT_TRUE(Shows(frontOnly->animator_));
}

// The current state is the guard: asking for Sit while sitting leaves the clip alone, which
// setupPoseCount shows by not rising. States and clips do not match one to one, as Run plays the
// walking clips.
TEST_F(FigureMotion, AStateShowsItsClipsOnBothSkeletonsAndOneAlreadyCurrentIsNotRestarted) {
  Entity* figure = Figure({0, 0, 0});
  figure->SetAnimatorController(AnimatorControllerType::Sit);
  EXPECT_EQ(figure->animator_->CurrentAnimation(), "actor_sit");
  EXPECT_EQ(figure->animator_back_->CurrentAnimation(), "actor_sit_b");
  const int poses = figure->animator_->setupPoseCount();
  figure->SetAnimatorController(AnimatorControllerType::Sit);
  EXPECT_EQ(figure->animator_->setupPoseCount(), poses) << "the sitting clip goes on";
  figure->SetAnimatorController(AnimatorControllerType::Run);
  EXPECT_EQ(figure->animator_->CurrentAnimation(), "actor_walk");
  EXPECT_EQ(figure->animator_back_->CurrentAnimation(), "actor_walk_b");

  // None is refused with a log entry, and the state stays at Run.
  figure->SetAnimatorController(AnimatorControllerType::None);
  EXPECT_EQ(figure->curAnimatorControllerType_, AnimatorControllerType::Run);
  EXPECT_TRUE(log.Contains("宁设置的是空值"));
}

// The front skeleton exists here and still gets no clip: playing needs both skeletons, while the
// state is recorded regardless.
TEST_F(FigureMotion, AFigureMissingASkeletonRecordsItsStateAndPlaysNothingNew) {
  Entity* figure = Figure({0, 0, 0}, false);
  figure->SetAnimatorController(AnimatorControllerType::sleep);
  EXPECT_EQ(figure->curAnimatorControllerType_, AnimatorControllerType::sleep);
  EXPECT_EQ(figure->animator_->CurrentAnimation(), "");
}

// Rooms 1 and 9 share a clip, room 2 has its own, and room 13 plays different actions on front and
// back, so the back's name cannot be derived from the front's. Room 7 ends with the idle clips.
TEST_F(FigureMotion, AVisitorsPlayClipDependsOnItsRoom) {
  struct Case {
    int room;
    const char* front;
    const char* back;
  } const cases[] = {{1, "actor_salute1", "actor_salute1_b"}, {9, "actor_salute1", "actor_salute1_b"},
                     {2, "actor_sleep", "actor_sleep_b"},     {13, "actor_salute1", "actor_write_b"},
                     {7, "actor_idle", "actor_idle_b"}};
  for (const Case& c : cases) {
    auto* visitor = Figure<Customer>({0, 0, 0});
    visitor->RoomId = c.room;
    // Clearing the state keeps Idle from being skipped as already current, so both skeletons hold
    // a known clip before Play is asked for.
    visitor->curAnimatorControllerType_ = AnimatorControllerType::None;
    visitor->SetAnimatorController(AnimatorControllerType::Idle);
    visitor->SetAnimatorController(AnimatorControllerType::Play);
    EXPECT_EQ(visitor->animator_->CurrentAnimation(), c.front) << "room " << c.room;
    EXPECT_EQ(visitor->animator_back_->CurrentAnimation(), c.back) << "room " << c.room;
  }
}

// Here 2 selects justMove and 0 selects playInRoom, while 1 and 7 select nothing and leave
// curBehaviour_ pointing where it did. The behaviours are compared by address, since the manager
// hands out references to the ones it switches between.
TEST_F(FigureMotion, ANumberTheManagerDoesNotKnowLeavesTheCurrentBehaviourRunning) {
  auto* visitor = Figure<Customer>({0, 0, 0});
  CustomerBehaviourMgr behaviours(*visitor);
  behaviours.SwitchBehaveWithPath(2, {{1, 0, 0}});
  IBehaviour* walking = behaviours.curBehaviour_;
  ASSERT_EQ(walking, &behaviours.justMove());
  behaviours.SwitchBehaveWithPath(1, {{5, 5, 0}});
  behaviours.SwitchBehaveWithPathAndCallback(7, {{5, 5, 0}}, [] {});
  EXPECT_EQ(behaviours.curBehaviour_, walking);
  EXPECT_EQ(behaviours.justMove().pathNodes().size(), 1u);
  behaviours.SwitchBehaveWithPath(0, {{5, 5, 0}});
  EXPECT_EQ(behaviours.curBehaviour_, &behaviours.playInRoom());
}

TEST_F(FigureMotion, AnAnimalWalksItsPointsAtHalfPaceSkippingGapsAndStartsOverForEver) {
  auto* animal = Figure<Animal>({0, 0, 0});
  engine::GameObject* yard = engine::World::CreateObject("Yard");
  // The empty handle in the middle stands for a gap in the list; the path is built from the two
  // remaining points, in their order.
  animal->comePoints = {Marker("A", yard, {0, 0, 0}), {}, Marker("B", yard, {1, 0, 0})};
  harness.Frames(1);  // it starts
  EXPECT_EQ(animal->Speed, 0.5f);
  // curBehaviour_ is held as the general interface, so the cast is needed to reach the path nodes;
  // it gives null if another kind of behaviour is running.
  auto* walk = dynamic_cast<BehaviourWithMovement*>(animal->myBehaviourMgr_->curBehaviour_);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->pathNodes(), (std::vector<engine::Vector3>{{0, 0, 0}, {1, 0, 0}}));
  const auto x = [animal] { return animal->transform().position().x; };
  int frames = 0;
  // The comma expression counts a frame each time the condition is tested, then tests the
  // position.
  ASSERT_TRUE(harness.StepUntil([&] { return ++frames, x() >= 0.99f; }, 400));
  // At 0.5 units a second, 0.99 units take 1.98 s, which is about 119 frames at sixty a second;
  // the margin of 3 covers the frames spent on taking nodes.
  EXPECT_NEAR(frames, 119, 3) << "one unit (less the tolerance) in two seconds";
  ASSERT_TRUE(harness.StepUntil([&] { return x() <= 0.01f; }, 400)) << "back to the first point, within the arrival tolerance";
  // Thirty frames are half a second, or 0.25 units at this pace, so 0.2 leaves room for a frame
  // lost at the turn.
  harness.Frames(30);
  EXPECT_GT(x(), 0.2f) << "and on to the last again";
}

// The door path holds the door's node first and the room's second. Going in and back reverses it;
// going to the end starts at the room's node and continues to the street end, leaving the door's
// node out. Paths inside a room are a single node, offset from the room's origin.
TEST_F(FigureMotion, PathsRunFromTheDoorToARoomAndBackOutWithoutTheDoorsPointThenAlongTheCommonLeg) {
  const std::vector<engine::Vector3> in = paths->GetWay_Door2Room(5);
  ASSERT_EQ(in.size(), 2u);
  EXPECT_EQ(paths->GetCustomEnterRoomAndBackPath(5, true), (std::vector<engine::Vector3>{in[1], in[0]}));
  EXPECT_EQ(paths->GetWay_Room2End(5), (std::vector<engine::Vector3>{in[1], kStreetEnd}));
  EXPECT_EQ(paths->GetWay_InRoomToPoint(5, 3), (std::vector<engine::Vector3>{RoomOrigin(5) + engine::Vector3{0, 1, 1}}));
  EXPECT_EQ(paths->GetWay_InRoomToDoor(5), (std::vector<engine::Vector3>{RoomOrigin(5) + engine::Vector3{-3, -4, -4}}));
  // A point or room that does not exist gives an empty path, not an error, and a walk given one
  // arrives where it stands.
  EXPECT_TRUE(paths->GetWay_InRoomToPoint(5, 8).empty()) << "room 5 has points 0 to 7";
  EXPECT_TRUE(paths->GetWay_Door2Room(4).empty()) << "no path to the dormitory";
}

}  // namespace
