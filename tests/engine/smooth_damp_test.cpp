#include "engine/smooth_damp.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::SmoothDamp;
using engine::Vector2;
using engine::Vector3;

namespace {

// Follows a fixed target for `seconds` in steps of `step`; the largest overshoot past
// the target (0 when none) and whether the value ever moved away from it.
struct Followed {
  float value = 0, overshoot = 0;
  bool backwards = false;
};
Followed Follow(float from, float to, float smoothTime, float step, float seconds, float maxSpeed = engine::kNoSpeedLimit) {
  Followed run{from};
  float velocity = 0;
  for (int i = 0; i < static_cast<int>(std::lround(seconds / step)); ++i) {
    const float before = run.value;
    run.value = SmoothDamp(run.value, to, velocity, smoothTime, step, maxSpeed);
    run.overshoot = std::max(run.overshoot, (run.value - to) * (to > from ? 1 : -1));
    run.backwards = run.backwards || std::abs(run.value - to) > std::abs(before - to) + 1e-5f;
  }
  return run;
}

}  // namespace

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershootAtAnyFrameRate) {
  // A critically damped spring has covered about 59 % of the way after one smoothing
  // time and all but 1 % after about 3.3.
  struct Case {
    float from, to, smoothTime, step;
  } cases[] = {{0, 10, 0.5f, 1 / 60.0f}, {0, 10, 0.5f, 1 / 20.0f}, {800, -40, 0.25f, 1 / 60.0f}, {1, 1.5f, 2, 1 / 30.0f}};
  for (const Case& c : cases) {
    const float span = std::abs(c.to - c.from);
    const Followed one = Follow(c.from, c.to, c.smoothTime, c.step, c.smoothTime);
    EXPECT_NEAR(std::abs(one.value - c.from) / span, 0.59f, 0.04f) << c.from << " to " << c.to << " in steps of " << c.step;
    const Followed settled = Follow(c.from, c.to, c.smoothTime, c.step, c.smoothTime * 4);
    EXPECT_LT(std::abs(settled.value - c.to) / span, 0.01f) << c.from << " to " << c.to;
    EXPECT_LE(settled.overshoot, 0) << "overshot from " << c.from << " to " << c.to;
    EXPECT_FALSE(settled.backwards) << c.from << " to " << c.to;
  }
}

TEST(SmoothDamp, ASpeedCapSlowsTheApproachAndAStillFrameChangesNothing) {
  // Capped at 5 units a second, 100 units take about 20 s instead of about 2.
  EXPECT_LT(Follow(0, 100, 0.5f, 1 / 60.0f, 10, 5).value, 55);
  EXPECT_GT(Follow(0, 100, 0.5f, 1 / 60.0f, 25, 5).value, 99);
  float velocity = 3;
  EXPECT_FLOAT_EQ(SmoothDamp(4, 10, velocity, 0.5f, 0), 4);
  EXPECT_FLOAT_EQ(velocity, 3);
}

TEST(SmoothDamp, VectorsMoveStraightTowardTheTarget) {
  Vector3 at{0, 0, 0}, velocity{};
  const Vector3 target{30, -40, 0};
  for (int i = 0; i < 30; ++i) {
    at = SmoothDamp(at, target, velocity, 0.3f, 1 / 60.0f);
    // On the line from the start to the target: y stays -4/3 of x.
    EXPECT_NEAR(at.y, -at.x * 4 / 3, 1e-3f);
  }
  for (int i = 0; i < 120; ++i) at = SmoothDamp(at, target, velocity, 0.3f, 1 / 60.0f);
  EXPECT_NEAR(Vector3::Distance(at, target), 0, 0.05f);

  Vector2 flat{5, 5}, flatVelocity{};
  for (int i = 0; i < 240; ++i) flat = SmoothDamp(flat, Vector2{-5, 5}, flatVelocity, 0.5f, 1 / 60.0f);
  EXPECT_NEAR(flat.x, -5, 0.01f);
  EXPECT_FLOAT_EQ(flat.y, 5);
}
