#include "frame/tween/tween_easing.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_NEAR(Ease(kind, 2, 12, 0, 4), 2, 0.011) << static_cast<int>(kind);
    EXPECT_NEAR(Ease(kind, 2, 12, 4, 4), 12, 0.011) << static_cast<int>(kind);
  }
}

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

TEST(TweenEasingTest, BounceCurvesFromANonZeroStartBeginThere) {
  for (const InterpType kind : {InterpType::InBounce, InterpType::InOutBounce, InterpType::OutBounce}) {
    EXPECT_FLOAT_EQ(Ease(kind, 7, 3, 0, 2), 7) << static_cast<int>(kind);
    EXPECT_FLOAT_EQ(Ease(kind, 7, 3, 2, 2), 3) << static_cast<int>(kind);
  }
}

TEST(TweenEasingTest, LinearHalfwayIsExactlyHalfway) {
  EXPECT_EQ(Ease(InterpType::Default, 0.3f, 1.7f, 0.25f, 0.5f), 0.3f + (1.7f - 0.3f) * 0.5f);
}

}  // namespace
