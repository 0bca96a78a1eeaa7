// Pausing effects below an object, and the cross-fade helpers over the clock-driven animator.
#include <gtest/gtest.h>

#include "engine/figures/animator.h"
#include "engine/world.h"
#include "frame/debug/expand_method.h"
#include "tests/frame/debug/nested_effects.h"

namespace {

// Play has to clear the paused state as well as start the effects. A paused effect does not count
// as playing, and pausing a stopped one must not mark it as paused, or a later check would take it
// for a held effect.
TEST(ExpandMethodAnimation, PauseHoldsEveryEffectBelowAndPlayResumes) {
  engine::World::Clear();
  const auto [parent, own, child] = MakeNestedEffects();
  own->setDuration(10);
  ExpandMethod::RecursionPlay(parent);
  ExpandMethod::RecursionPause(parent);
  EXPECT_TRUE(own->isPaused());
  EXPECT_TRUE(child->isPaused());
  EXPECT_FALSE(own->isPlaying());
  ExpandMethod::RecursionPlay(parent);
  EXPECT_FALSE(own->isPaused());
  EXPECT_TRUE(own->isPlaying());
  own->Stop();
  own->Pause();  // nothing to hold
  EXPECT_FALSE(own->isPaused());
  ExpandMethod::RecursionPause(nullptr);
  engine::World::Clear();
}

// The animator rests in "Idle", the first state added. The lengths of 2, 1 and 0.5 seconds matter,
// because the tests read times as fractions of a state's length.
class CrossFade : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Clear();
    animator = engine::World::CreateObject("Monk")->AddComponent<engine::Animator>();
    animator->AddState(0, "Idle", 2);
    animator->AddState(0, "Bow", 1);
    animator->AddState(0, "Walk", 0.5f);
  }
  void TearDown() override { engine::World::Clear(); }
  engine::Animator* animator = nullptr;
};

TEST_F(CrossFade, NothingHappensForTheCurrentOrTheNextState) {
  ExpandMethod::CustomCrossFade(*animator, "Idle", 0, 0.5f);
  EXPECT_FALSE(animator->IsInTransition(0));
  ExpandMethod::CustomCrossFade(*animator, "Bow", 0, 0.5f);
  ASSERT_TRUE(animator->IsInTransition(0));
  animator->Advance(0.2f);
  ExpandMethod::CustomCrossFade(*animator, "Bow", 0, 0.5f);  // would restart the fade
  // Bow lasts 1 s, so 0.2 s into the fade it stands at 0.2. A restarted fade would put it back at
  // 0.
  EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.2f);
  animator->Advance(0.3f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Bow"));
  // The incoming state keeps its time when the fade ends: 0.2 + 0.3 = 0.5 s of Bow's 1 s.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  ExpandMethod::CustomCrossFade(*animator, "Walk", 0, 0.25f);
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(CrossFade, ProgressIsOneOutsideATransition) {
  EXPECT_FLOAT_EQ(ExpandMethod::GetCrossFadeProgress(*animator, 0), 1);
  animator->Advance(5);  // Idle, two and a half times round
  animator->CrossFade("Walk", 1, 0);
  // The value follows the current state's place in its loop, not the share of the fade that has
  // passed. Idle is at 5 / 2 = 2.5 rounds, so the fade starts at 0.5; half a second later it is at
  // 2.75 rounds, giving 0.75. After another half second the one-second fade is over and the result
  // is 1.
  EXPECT_FLOAT_EQ(ExpandMethod::GetCrossFadeProgress(*animator, 0), 0.5f);
  animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(ExpandMethod::GetCrossFadeProgress(*animator, 0), 0.75f);
  animator->Advance(0.5f);
  EXPECT_FLOAT_EQ(ExpandMethod::GetCrossFadeProgress(*animator, 0), 1);
  EXPECT_FLOAT_EQ(ExpandMethod::GetCrossFadeProgress(*animator, 3), 1);  // no such layer
}

// "Fly" was not added and layer 2 does not exist. Both requests are dropped without disturbing
// Idle, and asking for the state of a missing layer yields an empty name.
TEST_F(CrossFade, UnknownStatesAndLayersChangeNothing) {
  animator->CrossFade("Fly", 1, 0);
  animator->CrossFade("Idle", 1, 2);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(2).name, "");
  animator->CrossFade("Walk", 0, 0);  // no fade time: at once
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

}  // namespace
