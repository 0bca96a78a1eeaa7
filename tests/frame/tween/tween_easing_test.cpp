/*
 * Samples Ease at chosen times and compares the results with fixed numbers; no frame loop or
 * shared state is involved. The arguments are the kind, start value, end value, elapsed time and
 * duration, so Ease(kind, 2, 12, 0, 4) asks for the first value of a 4 s run from 2 to 12. One
 * test takes the listed kinds to both ends, and two tables pin values in between. Failure messages
 * show the kind as its enum number.
 */
#include "frame/tween/tween_easing.h"

#include <gtest/gtest.h>

namespace {

// Kept by hand: a kind added to InterpType gets its end points tested only once it is listed here.
constexpr InterpType kEveryKind[] = {
    InterpType::Default,   InterpType::Linear,     InterpType::InBack,     InterpType::OutBack,
    InterpType::InOutBack, InterpType::OutInBack,  InterpType::InQuad,     InterpType::OutQuad,
    InterpType::InoutQuad, InterpType::InCubic,    InterpType::OutCubic,   InterpType::InoutCubic,
    InterpType::OutInCubic, InterpType::InQuart,   InterpType::OutQuart,   InterpType::InOutQuart,
    InterpType::OutInQuart, InterpType::InQuint,   InterpType::OutQuint,   InterpType::InOutQuint,
    InterpType::OutInQuint, InterpType::InSine,    InterpType::OutSine,    InterpType::InOutSine,
    InterpType::OutInSine, InterpType::InExpo,     InterpType::OutExpo,    InterpType::InOutExpo,
    InterpType::OutInExpo, InterpType::OutBounce,  InterpType::InBounce,   InterpType::InOutBounce,
    InterpType::OutInBounce};

// Every curve starts at its start and ends at its end; the exponential ones are off by
// their small published corrections (a thousandth of the change at most).
TEST(TweenEasingTest, EveryCurveRunsFromItsStartToItsEnd) {
  for (const InterpType kind : kEveryKind) {
    // The change is 10, so a thousandth of it is 0.01; the tolerance of 0.011 leaves a little room
    // for float rounding.
    EXPECT_NEAR(Ease(kind, 2, 12, 0, 4), 2, 0.011) << static_cast<int>(kind);
    EXPECT_NEAR(Ease(kind, 2, 12, 4, 4), 12, 0.011) << static_cast<int>(kind);
  }
}

// Times outside the run are held at its ends: Default at 1.5 s gives 100 and Linear at -1 s gives
// 0. Mirrored curves agree with each other: OutBounce at 0.5 is 76.5625, so InBounce there is 100
// - 76.5625 = 23.4375.
TEST(TweenEasingTest, ValuesAlongTheCurves) {
  struct Case {
    InterpType kind;
    float t;
    float expected;
  };
  // From 0 to 100 over 1 s.
  const Case cases[] = {
      {InterpType::Default, 0.5f, 50},     {InterpType::Default, 1.5f, 100},   {InterpType::Linear, -1, 0},
      {InterpType::InQuad, 0.5f, 25},      {InterpType::OutQuad, 0.5f, 75},    {InterpType::InoutQuad, 0.25f, 12.5f},
      {InterpType::InoutQuad, 0.75f, 87.5f}, {InterpType::InCubic, 0.5f, 12.5f}, {InterpType::OutCubic, 0.5f, 87.5f},
      {InterpType::InoutCubic, 0.75f, 93.75f}, {InterpType::InQuart, 0.5f, 6.25f}, {InterpType::OutQuart, 0.5f, 93.75f},
      {InterpType::InOutQuart, 0.75f, 96.875f}, {InterpType::InQuint, 0.5f, 3.125f},
      {InterpType::OutQuint, 0.5f, 96.875f}, {InterpType::InOutQuint, 0.25f, 1.5625f},
      {InterpType::InSine, 0.5f, 29.289322f}, {InterpType::OutSine, 0.5f, 70.710678f},
      {InterpType::InOutSine, 0.5f, 50},   {InterpType::InExpo, 0, 0},        {InterpType::InExpo, 1, 99.9f},
      {InterpType::OutExpo, 1, 100},       {InterpType::OutExpo, 0.5f, 96.971875f}, {InterpType::InOutExpo, 0, 0},
      {InterpType::InOutExpo, 1, 100},     {InterpType::InOutExpo, 0.5f, 50.025f},  {InterpType::InBack, 0.5f, -8.7697502f},
      {InterpType::OutBack, 0.5f, 108.76975f}, {InterpType::InOutBack, 0.5f, 50},
      {InterpType::OutBounce, 0.2f, 30.25f}, {InterpType::OutBounce, 0.5f, 76.5625f},
      {InterpType::OutBounce, 0.8f, 94.0f}, {InterpType::InBounce, 0.5f, 23.4375f},
      {InterpType::InOutBounce, 0.25f, 11.71875f}, {InterpType::InOutBounce, 0.75f, 88.28125f},
      {InterpType::OutInQuart, 0.25f, 46.875f}, {InterpType::OutInQuart, 0.75f, 53.125f},
      {InterpType::OutInSine, 0.5f, 50},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Ease(c.kind, 0, 100, c.t, 1), c.expected, 1e-3) << static_cast<int>(c.kind) << " at " << c.t;
  }
}

// The Out curve over the first half of the change, the In curve over the second; and the
// in-out curves away from their middle. From 0 to 100 over 1 s, at 0.1, 0.25, 0.4, 0.6,
// 0.75 and 0.9 s.
TEST(TweenEasingTest, SplitCurvesAtEveryQuarter) {
  struct Case {
    InterpType kind;
    float expected[6];
  };
  // Each half is a whole curve at half the time and half the change. OutInCubic at 0.25 is half of
  // OutCubic at 0.5, 87.5 / 2 = 43.75; at 0.75 it is 50 plus half of InCubic at 0.5, 50 + 12.5 / 2
  // = 56.25.
  const Case cases[] = {
      {InterpType::OutInBack, {35.29011f, 54.38488f, 52.32253f, 47.67747f, 45.61512f, 64.70989f}},
      {InterpType::OutInCubic, {24.4f, 43.75f, 49.6f, 50.4f, 56.25f, 75.6f}},
      {InterpType::OutInQuart, {29.52f, 46.875f, 49.92f, 50.08f, 53.125f, 70.48f}},
      {InterpType::OutInQuint, {33.616f, 48.4375f, 49.984f, 50.016f, 51.5625f, 66.384f}},
      {InterpType::OutInSine, {15.45085f, 35.35534f, 47.55283f, 52.44717f, 64.64466f, 84.54915f}},
      {InterpType::OutInExpo, {37.5375f, 48.48594f, 49.85449f, 50.14531f, 51.5125f, 62.45f}},
      {InterpType::OutInBounce, {15.125f, 38.28125f, 47, 53, 61.71875f, 84.875f}},
      {InterpType::InOutBack, {-3.75186f, -9.96818f, 8.99258f, 91.00742f, 109.96818f, 103.75186f}},
      {InterpType::InOutExpo, {0.14531f, 1.5125f, 12.45f, 87.54375f, 98.48672f, 99.85459f}},
      {InterpType::InOutBounce, {3, 11.71875f, 34.875f, 65.125f, 88.28125f, 97}},
  };
  const float times[] = {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f};
  for (const Case& c : cases) {
    // The bound 6 is the length of both times and expected, so the three change together.
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(Ease(c.kind, 0, 100, times[i], 1), c.expected[i], 1e-3) << static_cast<int>(c.kind) << " at " << times[i];
    }
  }
}

// With a start of 7 and a falling change of -4, a start left out or counted twice shows up, which
// runs from 0 cannot reveal.
TEST(TweenEasingTest, BounceCurvesFromANonZeroStartBeginThere) {
  for (const InterpType kind : {InterpType::InBounce, InterpType::InOutBounce, InterpType::OutBounce}) {
    EXPECT_FLOAT_EQ(Ease(kind, 7, 3, 0, 2), 7) << static_cast<int>(kind);
    EXPECT_FLOAT_EQ(Ease(kind, 7, 3, 2, 2), 3) << static_cast<int>(kind);
  }
}

TEST(TweenEasingTest, LinearHalfwayIsExactlyHalfway) {
  // 0.25 / 0.5 is exactly 0.5 in binary, so an exact comparison is possible. A formula that rounds
  // in another order could fail here.
  EXPECT_EQ(Ease(InterpType::Default, 0.3f, 1.7f, 0.25f, 0.5f), 0.3f + (1.7f - 0.3f) * 0.5f);
}

}  // namespace
