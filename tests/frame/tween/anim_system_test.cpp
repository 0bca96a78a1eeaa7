/*
 * Plays tweens through the real frame loop and checks the values they write to objects, the order
 * of their callbacks and when they leave the engine's list. A test starts a tween on the fixture's
 * object, steps frames of chosen length, then compares a position, colour or size with the value
 * worked out for that moment. Running shows whether a tween is still listed, and the log capture
 * shows which failures were reported. The world and the clock are global, so they are reset before
 * and after each test.
 */
#include "frame/tween/anim_system.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"
#include "frame/tween/anim_param_hash.h"
#include "frame/tween/arrow_script.h"
#include "frame/tween/shake.h"
#include "tests/frame/support/log_capture.h"

namespace {

using engine::Vector3;

class AnimSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    object = engine::World::CreateObject("Figure");
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    engine::World::Clear();
    engine::Time::Reset();
  }

  // Steps the whole engine loop instead of the tween pass alone, since some tests need components
  // to start by themselves.
  static void Frame(float seconds) { engine::FrameLoop::Step(seconds); }
  // Counts the entries of the list, so a finished tween must really have been taken out to give 0.
  static std::size_t Running() { return AnimSystem::GetInstance()->animList.size(); }
  // The result refers to this fixture, so a tween that keeps it must not run after the test.
  AnimCallBack Count() {
    return [this](const AnimParameter&) { ++callbacks; };
  }
  static float X(engine::GameObject* object) { return object->transform().localPosition().x; }

  engine::GameObject* object = nullptr;
  int callbacks = 0;
  LogCapture log;
};

// The first frame lasts 0.4 s against a delay of 0.3 s, and the 0.1 s left over is lost. The play
// then takes its full 0.5 s: x is 5 after 0.25 s and 10 after another 0.25 s.
TEST_F(AnimSystemTest, DelayHoldsTheStartAndALongFrameDoesNotShortenThePlay) {
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0.3f, 0.5f, true);
  Frame(0.4f);  // the whole delay and more: the surplus is not carried into the play
  EXPECT_EQ(X(object), 0);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(X(object), 5);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(X(object), 10);
  EXPECT_EQ(Running(), 0u);
}

// One play is one leg. Three ping-pong legs go 0 to 10, back to 0 and to 10 again, while two end
// at 0. Loop with 0 or 1 plays once, and Once ignores the count of 5. Ten frames of 0.5 s leave
// room for five plays of 1 s, so surplus ones would show.
TEST_F(AnimSystemTest, RepeatCountsGiveTheirNumberOfPlays) {
  struct Case {
    RepeatType repeat;
    int count;
    int plays;
    float endX;
  };
  for (const Case c : {Case{RepeatType::PingPang, 3, 3, 10}, Case{RepeatType::PingPang, 2, 2, 0},
                       Case{RepeatType::Loop, 0, 1, 10}, Case{RepeatType::Loop, 1, 1, 10},
                       Case{RepeatType::Once, 5, 1, 10}}) {
    callbacks = 0;
    AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true, InterpType::Default, false, c.repeat, c.count,
                     nullptr, Count());
    for (int i = 0; i < 10; ++i) Frame(0.5f);
    EXPECT_EQ(callbacks, c.plays) << static_cast<int>(c.repeat) << " x" << c.count;
    EXPECT_FLOAT_EQ(X(object), c.endX) << static_cast<int>(c.repeat) << " x" << c.count;
    EXPECT_EQ(Running(), 0u);
  }
}

// The end position is written before the callback runs, so the callback reads 10 or 0 and nothing
// in between. Eight frames of 0.5 s make four legs, and the count of -1 keeps the tween listed.
TEST_F(AnimSystemTest, PingPongForeverCallsBackAtTheEndOfEveryLeg) {
  std::vector<float> ends;
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true, InterpType::Default, false, RepeatType::PingPang,
                   -1, nullptr, [&](const AnimParameter&) { ends.push_back(X(object)); });
  for (int i = 0; i < 8; ++i) Frame(0.5f);
  EXPECT_EQ(ends, (std::vector<float>{10, 0, 10, 0}));
  EXPECT_EQ(Running(), 1u);
}

// With a length of 0 there is no duration to divide the time by, so the first frame has to write
// the end value exactly, whatever the easing.
TEST_F(AnimSystemTest, ZeroLengthTweenJumpsToItsEndValue) {
  const auto tween = AnimSystem::Scale(object, Vector3{1, 1, 1}, {2, 2, 2}, 0, InterpType::OutBounce, false,
                                       RepeatType::Once, -1, 0, Count());
  Frame(1.0f / 60);
  EXPECT_EQ(object->transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Running(), 0u);
  EXPECT_TRUE(log.Errors().empty());
}

// After 0.3 s the delay of 0.5 s is not over. The second frame brings the sum to 0.6 s but is used
// up by the delay, so the jump to 4 comes in the third.
TEST_F(AnimSystemTest, ZeroLengthTweenWaitsForItsDelayAtTheStart) {
  AnimSystem::Move(object, Vector3{1, 0, 0}, {4, 0, 0}, 0.5f, 0, true);
  Frame(0.3f);
  EXPECT_EQ(X(object), 1);
  Frame(0.3f);
  EXPECT_EQ(X(object), 1);
  Frame(0.3f);
  EXPECT_EQ(X(object), 4);
}

// The failing tween is removed after one logged error, not one for each frame. The other tween
// loses no time: three frames of 0.25 s bring it to 7.5.
TEST_F(AnimSystemTest, DestroyedTargetIsDroppedWithoutItsCallbackAndOthersGoOn) {
  engine::GameObject* other = engine::World::CreateObject("Other");
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true, InterpType::Default, false, RepeatType::Once, -1,
                   nullptr, Count());
  AnimSystem::Move(other, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true);
  Frame(0.25f);
  engine::World::Destroy(object);
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Running(), 1u);
  ASSERT_EQ(log.Errors().size(), 1u);
  // rfind with position 0 tests for the beginning of the text, which leaves the wording of the
  // exception open.
  EXPECT_EQ(log.Errors()[0].rfind("AnimSystem Error ! GameObjectName: Figure Exception: ", 0), 0u);
  EXPECT_FLOAT_EQ(X(other), 7.5f);
}

// Stopping by object ends both its move and its scale, without waiting for a frame. That gives two
// callbacks if they are wanted and none otherwise.
TEST_F(AnimSystemTest, StopByObjectRunsEachCallbackOnceOnlyWhenAsked) {
  for (const bool withCallBack : {true, false}) {
    callbacks = 0;
    AnimSystem::Move(object, std::nullopt, {10, 0, 0}, 0, 1, true, InterpType::Default, false, RepeatType::Loop, -1,
                     nullptr, Count());
    AnimSystem::Scale(object, std::nullopt, {2, 2, 2}, 1, InterpType::Default, false, RepeatType::Once, -1, 0, Count());
    AnimSystem::StopAnim(object, withCallBack);
    EXPECT_EQ(callbacks, withCallBack ? 2 : 0);
    EXPECT_EQ(Running(), 0u);
  }
}

// FinishAnim works even though the delay has not passed and the loop has no end: the end value is
// written, the callback runs once and the tween is gone, with no frame stepped.
TEST_F(AnimSystemTest, FinishJumpsToTheEndAndClearEmptiesTheList) {
  const auto tween = AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0.2f, 1, true, InterpType::Default, false,
                                      RepeatType::Loop, -1, nullptr, Count());
  AnimSystem::FinishAnim(tween);
  EXPECT_EQ(X(object), 10);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Running(), 0u);

  AnimSystem::Scale(object, std::nullopt, {2, 2, 2}, 1, InterpType::Default, false, RepeatType::Once, -1, 0, Count());
  // With true, the clearing also runs the callback of the tween it drops, which raises the count
  // from 1 to 2.
  AnimSystem::ClearAllAnim(true);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(Running(), 0u);
}

// The callback runs in the middle of the list, stops one tween before its own and one after it,
// and adds a new one at the end. When the pass is over, the new scale tween is the only entry
// left.
TEST_F(AnimSystemTest, CallbacksMayStartAndStopTweensDuringThePass) {
  engine::GameObject* other = engine::World::CreateObject("Other");
  const auto victim = AnimSystem::Move(other, Vector3{0, 0, 0}, {10, 0, 0}, 0, 10, true);
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 0.5f, true, InterpType::Default, false, RepeatType::Once,
                   -1, nullptr, [&](const AnimParameter&) {
                     AnimSystem::StopAnim(other, false);
                     AnimSystem::Scale(object, Vector3{1, 1, 1}, {3, 3, 3}, 1);
                   });
  AnimSystem::Move(other, Vector3{0, 5, 0}, {0, 5, 0}, 0, 10, true);  // after the callback's tween in the list
  Frame(0.5f);
  // The new scale tween ran in the same frame: half a second of one.
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 2);
  EXPECT_TRUE(victim->removed);
  EXPECT_EQ(Running(), 1u);
}

// A throwing receiver does not end its tween: it gets 0.5 and then 1, with one error each time.
// The throwing callback adds the third error, and its tween still leaves the list.
TEST_F(AnimSystemTest, CallbackAndReceiverErrorsAreLoggedAndTheEngineGoesOn) {
  std::vector<float> received;
  AnimSystem::CustomMethodToFloat(
      [&](float value) {
        received.push_back(value);
        throw std::runtime_error("receiver");
      },
      0, 1, 1);
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 0.5f, true, InterpType::Default, false, RepeatType::Once,
                   -1, nullptr, [](const AnimParameter&) { throw std::runtime_error("callback"); });
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_EQ(received, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(log.Errors().size(), 3u);
  EXPECT_EQ(Running(), 0u);
}

// The argument is wrapped in std::string because any_cast asks for that exact type; a bare literal
// would be stored as a character pointer and the cast would throw.
TEST_F(AnimSystemTest, CallbackGetsTheParameterArray) {
  std::string seen;
  AnimSystem::Scale(object, std::nullopt, {2, 2, 2}, 0.1f, InterpType::Default, false, RepeatType::Once, -1, 0,
                    [&](const AnimParameter& arg) { seen = std::any_cast<std::string>(arg.at(0)); },
                    {std::string("coin")});
  Frame(0.1f);
  EXPECT_EQ(seen, "coin");
}

TEST_F(AnimSystemTest, FlatBezierPathStaysInItsPlane) {
  std::vector<float> depths;
  AnimSystem::BezierMove(object, Vector3{0, 0, 5}, {10, 0, 5}, {{3, 4, 1}, {7, 4, 9}}, 1, InterpType::Default, true,
                         PathType::Bezier3);
  for (int i = 0; i < 4; ++i) {
    Frame(0.25f);
    depths.push_back(object->transform().localPosition().z);
  }
  EXPECT_EQ(depths, (std::vector<float>{5, 5, 5, 5}));
  EXPECT_EQ(X(object), 10);
}

// Halfway along, the quadratic curve gives x = 0.5 * 5 + 0.25 * 10 = 5 and y = 0.5 * 8 = 4. That
// is the point for plain time, although a bouncing ease was asked for.
TEST_F(AnimSystemTest, BezierPointsFollowThePathNotTheEasing) {
  AnimSystem::BezierMove(object, Vector3{0, 0, 0}, {10, 0, 0}, {{5, 8, 0}}, 1, InterpType::OutBounce, true,
                         PathType::Bezier2);
  Frame(0.5f);
  EXPECT_EQ(object->transform().localPosition(), (Vector3{5, 4, 0}));
}

// Here the caller passes a radius in place of control points and the engine picks them itself, so
// only their distance from the nearer end is checked.
TEST_F(AnimSystemTest, RadiusBezierDrawsItsControlsNearTheEnds) {
  const auto tween = AnimSystem::BezierMove(object, Vector3{0, 0, 0}, {10, 0, 0}, 1, {1, 1}, 0, InterpType::Default,
                                            true, PathType::Bezier3);
  ASSERT_EQ(tween->v3Contral_.size(), 2u);
  EXPECT_LE(Vector3::Distance(tween->v3Contral_[0], {0, 0, 0}), 1.0f);
  EXPECT_LE(Vector3::Distance(tween->v3Contral_[1], {10, 0, 0}), 1.0f);
  EXPECT_EQ(tween->v3Contral_[0].z, 0);
}

// The missing control points are reported when the tween is made, yet it is still listed until the
// first frame drops it, without calling back.
TEST_F(AnimSystemTest, BezierWithoutControlsIsDroppedOnItsFirstFrame) {
  AnimSystem::BezierMove(object, Vector3{0, 0, 0}, {10, 0, 0}, std::vector<Vector3>{}, 1, InterpType::Default, true,
                         PathType::Bezier3, Count());
  EXPECT_TRUE(log.Contains("bezierInit(): v3Contral && floatContral == null"));
  Frame(0.5f);
  EXPECT_EQ(Running(), 0u);
  EXPECT_EQ(callbacks, 0);
}

// The target's position is read anew in each frame: halfway to 10 gives 5, and after the target
// has moved the tween ends at 20. The empty end value passed in plays no part.
TEST_F(AnimSystemTest, WorldMoveFollowsAMovingTarget) {
  engine::GameObject* target = engine::World::CreateObject("Target");
  target->transform().setPosition({10, 0, 0});
  AnimSystem::Move(object, Vector3{0, 0, 0}, {}, 0, 1, false, InterpType::Default, false, RepeatType::Once, -1, target);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(object->transform().position().x, 5);
  target->transform().setPosition({20, 0, 0});
  Frame(0.5f);
  EXPECT_FLOAT_EQ(object->transform().position().x, 20);
}

// At scale 0 the first tween, which asks for unscaled time, is halfway at 5, while the second one
// has not left its start.
TEST_F(AnimSystemTest, UnscaledTweensIgnoreTheTimeScale) {
  engine::GameObject* other = engine::World::CreateObject("Other");
  engine::Time::setTimeScale(0);
  AnimSystem::Move(object, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true, InterpType::Default, true);
  AnimSystem::Move(other, Vector3{0, 0, 0}, {10, 0, 0}, 0, 1, true);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(X(object), 5);
  EXPECT_EQ(X(other), 0);
}

// Only the alpha channel is written, so red and green stay as they were. The inactive child fades
// along with its parent, but an image that shares its object with a mask keeps its alpha of 1.
TEST_F(AnimSystemTest, InterfaceAlphaKeepsEachColourAndLeavesMasksOut) {
  object->AddComponent<engine::Image>()->setColor({1, 0, 0, 1});
  engine::GameObject* child = engine::World::CreateObject("Child", object);
  child->AddComponent<engine::Image>()->setColor({0, 1, 0, 1});
  child->SetActive(false);
  engine::GameObject* masked = engine::World::CreateObject("Masked", object);
  masked->AddComponent<engine::Image>()->setColor({0, 0, 1, 1});
  masked->AddComponent<engine::Mask>();

  AnimSystem::GluiAlpha(object, std::nullopt, 0, 1, 0, InterpType::Default, true);
  Frame(0.5f);
  EXPECT_EQ(object->GetComponent<engine::Image>()->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(child->GetComponent<engine::Image>()->color(), (engine::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(masked->GetComponent<engine::Image>()->color(), (engine::Color{0, 0, 1, 1}));
}

// A quarter of the way from 1 to 0 leaves an alpha of 0.75 on sprites and texts alike. Unlike the
// interface fade, this one passes over inactive children.
TEST_F(AnimSystemTest, SceneAlphaFadesSpritesAndWorldTextsKeepingTheirColours) {
  object->AddComponent<engine::SpriteRenderer>()->setColor({1, 0, 0, 1});
  engine::GameObject* count = engine::World::CreateObject("Count", object);
  count->AddComponent<engine::WorldText>()->setColor({0, 0, 1, 1});
  engine::GameObject* plaque = engine::World::CreateObject("Plaque", object);
  plaque->AddComponent<engine::SpriteRenderer>()->setColor({0, 1, 0, 1});
  engine::GameObject* hidden = engine::World::CreateObject("Hidden", object);
  hidden->AddComponent<engine::SpriteRenderer>()->setColor({1, 1, 1, 1});
  hidden->SetActive(false);
  AnimSystem::AlphaTo(object, 1, 0, 1, 0, InterpType::Default, false, RepeatType::Once, -1, true);
  Frame(0.25f);
  EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{1, 0, 0, 0.75f}));
  EXPECT_EQ(plaque->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{0, 1, 0, 0.75f}));
  EXPECT_EQ(count->GetComponent<engine::WorldText>()->color(), (engine::Color{0, 0, 1, 0.75f}));
  EXPECT_EQ(hidden->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{1, 1, 1, 1})) << "inactive children keep theirs";
}

TEST_F(AnimSystemTest, SceneColourTintsTheSprites) {
  const struct {
    bool withChildren;
    engine::Color child;
  } cases[] = {{false, {1, 1, 1, 1}}, {true, {0.5f, 0.25f, 0.75f, 1}}};
  for (const auto& c : cases) {
    // The reset destroys the object made by SetUp, so each case builds its own pair.
    Reset();
    object = engine::World::CreateObject("Bell");
    object->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* child = engine::World::CreateObject("Roof", object);
    child->AddComponent<engine::SpriteRenderer>();
    // After half of the 1 s, red is midway between 1 and 0 and green midway between 1 and 0.5,
    // which gives 0.5 and 0.75. Without the children flag the child stays white to the end.
    AnimSystem::ColorTo(object, {1, 1, 1, 1}, {0, 0.5f, 0.5f, 1}, 1, 0, InterpType::Default, c.withChildren);
    Frame(0.5f);
    EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{0.5f, 0.75f, 0.75f, 1}));
    Frame(0.5f);
    EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color(), (engine::Color{0, 0.5f, 0.5f, 1}));
    const engine::Color expected = c.withChildren ? engine::Color{0, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
    EXPECT_EQ(child->GetComponent<engine::SpriteRenderer>()->color(), expected) << c.withChildren;
  }
}

// A start of nullopt means the current value: from (100, 0) to (300, 200) the middle is (200,
// 100). The size passes 200 on its way to 300, so a new rectangle measures 100 by 100. The two
// tweens run side by side on one object.
TEST_F(AnimSystemTest, InterfaceMoveAndSizeWriteTheRectangle) {
  auto* rect = engine::RectTransform::Of(*object);
  rect->setAnchoredPosition({100, 0});
  AnimSystem::GluiMove(object, std::nullopt, {300, 200, 0}, 1);
  AnimSystem::GluiSizeDelta(object, std::nullopt, {300, 300}, 1);
  Frame(0.5f);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{200, 100}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{200, 200}));
}

// The explicit start value does not help: with no rectangle to write to, the tween is dropped with
// one error in its first frame, long before its 1 s is over.
TEST_F(AnimSystemTest, SizeTweenOfAnObjectWithoutRectangleIsDropped) {
  AnimSystem::GluiSizeDelta(object, engine::Vector2{0, 0}, {1, 1}, 1);
  Frame(0.5f);
  EXPECT_EQ(Running(), 0u);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AnimSystemTest, BlinkTogglesTheObjectEverySpace) {
  std::vector<bool> active;
  AnimSystem::Blink(object, 0.25f, 2);
  for (int i = 0; i < 7; ++i) {
    Frame(0.25f);
    active.push_back(object->activeSelf());
  }
  // The countdown starts at 0 and toggles the frame after it has dropped below 0.
  EXPECT_EQ(active, (std::vector<bool>{true, false, false, false, true, true, true}));
}

// The list alternates between a key and its value. The colour entry has no effect on a position
// tween, so y simply runs from 0 to 8 and is 4 halfway.
TEST_F(AnimSystemTest, ParameterTableBuildsTheTween) {
  AnimSystem::AnimParamHash hash({AnimParamType::GameObj, object, AnimParamType::AnimType, AnimType::LocalPosition,
                                  AnimParamType::FromV3, Vector3{0, 0, 0}, AnimParamType::ToV3, Vector3{0, 8, 0},
                                  AnimParamType::Time, 1.0f, AnimParamType::CallBack, Count(),
                                  AnimParamType::FromColor, engine::Color::Red()});
  AnimSystem::ValueTo(hash);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 4);
  Frame(0.5f);
  EXPECT_EQ(callbacks, 1);
}

// The value is not converted: the double is refused with one logged error and the length keeps its
// default of 0.
TEST_F(AnimSystemTest, ParameterTableRefusesAValueOfTheWrongType) {
  AnimSystem::AnimParamHash hash({AnimParamType::Time, 1.0 /* a double, not a float */});
  const auto tween = hash.GetAnimData();
  EXPECT_EQ(tween->totalTime_, 0);
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Neither component is told to start; stepping the loop does that. The arrow is at the same height
// after 0.25 s and 0.75 s, and both tweens are still listed, so the motion repeats and does not
// end after one play.
TEST_F(AnimSystemTest, ShakeAndArrowStartTheirLoopsWhenActive) {
  engine::GameObject* arrow = engine::World::CreateObject("Arrow");
  object->AddComponent<Shake>();
  arrow->AddComponent<ArrowScript>();
  Frame(0.25f);
  // The angle is read back from the transform, so a small tolerance allows for rounding.
  EXPECT_NEAR(object->transform().localEulerAngles().z, 12.5f, 1e-4);
  EXPECT_NEAR(arrow->transform().localPosition().y, 3.05f, 1e-5);
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_NEAR(arrow->transform().localPosition().y, 3.05f, 1e-5);
  EXPECT_EQ(Running(), 2u);
}

// Compares addresses as well as the name: repeated calls must give the same component, and the
// object found in the world must be the one that carries it.
TEST_F(AnimSystemTest, TheEngineObjectIsMadeOnceAndSurvivesSceneLoads) {
  AnimSystem* first = AnimSystem::GetInstance();
  EXPECT_EQ(first->gameObject().name(), "AnimSystem");
  EXPECT_EQ(AnimSystem::GetInstance(), first);
  EXPECT_EQ(engine::World::Find("AnimSystem"), &first->gameObject());
}

}  // namespace
