// The sound player's fade stepper and its eases.
#include "platform/sound/sound_fades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SoundEase, IdsPickTheirCurvesAndEverythingElseIsLinear) {
  const std::pair<int, SoundEase> ids[] = {{2, SoundEase::OutCubic},  {3, SoundEase::InCubic},
                                           {4, SoundEase::OutQuint},  {5, SoundEase::InQuint},
                                           {6, SoundEase::InOutQuad}, {7, SoundEase::InOutQuart},
                                           {0, SoundEase::Linear},    {1, SoundEase::Linear},
                                           {8, SoundEase::Linear},    {-3, SoundEase::Linear}};
  // 2 to 7 name the six curves; the ids on both sides of that range, a negative one included, fall
  // back to linear and do not fail.
  for (const auto& [id, ease] : ids) EXPECT_EQ(SoundEaseFromId(id), ease) << id;
}

TEST(SoundEase, CurvesRunFromZeroToOne) {
  struct Point {
    SoundEase ease;
    float t, value;
  } points[] = {{SoundEase::Linear, 0.25f, 0.25f},     {SoundEase::OutCubic, 0.5f, 0.875f},
                {SoundEase::InCubic, 0.5f, 0.125f},    {SoundEase::OutQuint, 0.5f, 0.96875f},
                {SoundEase::InQuint, 0.5f, 0.03125f},  {SoundEase::InOutQuad, 0.25f, 0.125f},
                {SoundEase::InOutQuad, 0.75f, 0.875f}, {SoundEase::InOutQuart, 0.25f, 0.03125f},
                {SoundEase::InOutQuart, 0.75f, 0.96875f}};
  // OutCubic at 0.5 is 1 - 0.5³ = 0.875. The InOut curves mirror around the middle: InOutQuad
  // gives 2 · 0.25² = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
  for (const Point& p : points) EXPECT_NEAR(ApplySoundEase(p.ease, p.t), p.value, 1e-5) << p.t;
  for (SoundEase ease : {SoundEase::Linear, SoundEase::OutCubic, SoundEase::InOutQuart}) {
    EXPECT_FLOAT_EQ(ApplySoundEase(ease, 0), 0);
    EXPECT_FLOAT_EQ(ApplySoundEase(ease, 1), 1);
    EXPECT_FLOAT_EQ(ApplySoundEase(ease, 2), 1);  // past the end stays at the end
  }
}

class SoundFadesTest : public ::testing::Test {
 protected:
  // The running fades are static and their callbacks capture this fixture, so one left over would
  // write into a destroyed object when a later test steps.
  void TearDown() override { SoundFades::Clear(); }
  SoundFades::Fade Fade(float to, float duration, float delay = 0) {
    SoundFades::Fade fade;
    // The address of the value serves as the key by which fades are cancelled and counted.
    fade.owner = &value;
    // No start is given here, so the fade reads its start through this getter.
    fade.get = [this] { return value; };
    fade.set = [this](float v) { value = v; };
    fade.to = to;
    fade.duration = duration;
    fade.delay = delay;
    fade.onComplete = [this] { log.push_back("done"); };
    return fade;
  }
  float value = 0.5f;
  std::vector<std::string> log;
};

TEST_F(SoundFadesTest, StartsFromTheValueWhenItBeginsAfterItsDelay) {
  SoundFades::Start(Fade(1.0f, 1.0f, 0.5f));
  SoundFades::Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  value = 0.0f;  // changed during the delay: the fade starts from here
  // 0.25 s finishes the delay and the other 0.5 s goes into the fade, so half of the way from 0 to
  // 1 gives 0.5. A start taken when the fade was queued would give 0.75.
  SoundFades::Step(0.75f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  SoundFades::Step(0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  EXPECT_EQ(SoundFades::Running(&value), 0);
}

TEST_F(SoundFadesTest, AGivenStartIsSetAtOnceAndNoDurationJumpsAfterTheDelay) {
  auto fade = Fade(0.8f, 0.0f, 0.2f);
  // The given start does not show while the delay runs: the value stays at 0.5 until the jump to
  // 0.8.
  fade.from = 0.0f;
  SoundFades::Start(std::move(fade));
  EXPECT_FLOAT_EQ(value, 0.5f);  // waiting for its delay
  SoundFades::Step(0.1f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // The two steps add up to the delay of 0.2 s. With no duration there is nothing to divide by,
  // and the target is set directly.
  SoundFades::Step(0.1f);
  EXPECT_FLOAT_EQ(value, 0.8f);

  // No step is needed: the value and the completion both arrive within the call, which makes two
  // completions in the log.
  SoundFades::Start(Fade(0.0f, 0.0f));  // no delay, no duration: at once
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SoundFadesTest, CancelledFadesNeverComplete) {
  SoundFades::Start(Fade(0.0f, 1.0f));
  SoundFades::Step(0.5f);
  // Half of the way from 0.5 to 0 is 0.25, and the value stays there: cancelling neither jumps to
  // the target nor runs the completion.
  SoundFades::Cancel(&value);
  SoundFades::Step(1.0f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(log.empty());
}

TEST_F(SoundFadesTest, ACompletionMayStartTheNextFade) {
  auto first = Fade(1.0f, 0.5f);
  first.onComplete = [this] {
    log.push_back("first");
    // Starts a fade on the same value while the stepper is still at work, so the list of fades
    // changes during the step, and finishing the old fade must not take the new one with it.
    SoundFades::Start(Fade(0.0f, 0.5f));
  };
  SoundFades::Start(std::move(first));
  SoundFades::Step(0.5f);
  // The new fade does not move in the step that created it. It runs from 1 to 0 in the two steps
  // that follow, passing 0.5 half way.
  EXPECT_FLOAT_EQ(value, 1.0f);
  SoundFades::Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  SoundFades::Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "done"}));
}

}  // namespace
