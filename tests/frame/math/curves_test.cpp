/*
 * Pins the positions, fades and scales that the curve classes give at chosen times: Bézier maths
 * first, then flight arcs, preset animation curves and the two-channel curve. Most curves can be
 * asked by normalised time or stepped by elapsed time, and answer with an empty optional or false
 * once their time is over. Arc curves share a static split between rise and fall, and the axis
 * curves share one helper object in the world, so their fixture resets both. Expected values are
 * mostly small sums that can be redone by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>
#include <variant>

#include "engine/harness.h"
#include "engine/world.h"
#include "frame/math/anime_curves.h"
#include "frame/math/bezier.h"
#include "frame/math/complex_curve.h"
#include "frame/math/const_curve.h"
#include "frame/math/uvn_axis_curve.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::Vector2;
using engine::Vector3;
// Arc curves take their rotation in radians. ScaleableAnimeCurve, tested further down, takes
// degrees.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

using ::ExpectNear;  // the shared one for vectors in space, beside this one for the plane
// The bound applies to each axis separately, not to the distance between the points.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- Bézier maths -------------------------------------------------------------------

TEST(Binomials, CoefficientsFactorialsAndWeights) {
  // Two edge rows matter: choosing more than there are, 7 of 5, gives 0, but n = 0 gives 1
  // whatever k is, here even for k = 5.
  const std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> c[] = {
      {4, 2, 6}, {5, 1, 5}, {5, 5, 1}, {5, 7, 0}, {0, 5, 1}, {10, 3, 120}};
  for (const auto& [n, k, expected] : c) EXPECT_EQ(EasyMath::Binomial::C(n, k), expected) << n << " " << k;

  EXPECT_EQ(EasyMath::Factorial::CalculateFactorial(0), 1u);
  EXPECT_EQ(EasyMath::Factorial::CalculateFactorial(5), 120u);
  // 13! is 6227020800, which no longer fits 32 bits; less 4294967296 it leaves 1932053504.
  EXPECT_EQ(EasyMath::Factorial::CalculateFactorial(13), 1932053504u);  // wrapped modulo 2^32
  // The range multiplies the numbers above the second argument up to the first: 5 · 4 · 3 = 60.
  // When the first is the smaller one, the product is empty and gives 1.
  EXPECT_EQ(EasyMath::Factorial::CalculateFactorialRange(5, 2), 60u);
  EXPECT_EQ(EasyMath::Factorial::CalculateFactorialRange(2, 5), 1u);

  // The weight is t^k · (1 - t)^(n - k) without the binomial coefficient: 0.5 · 0.5 = 0.25, where
  // the full Bernstein term would be 0.5. Callers have to multiply by C(n, k) themselves. The
  // value -1 marks bad input: t outside 0..1, k above n, or NaN.
  EXPECT_FLOAT_EQ(EasyMath::Binomial::BinomialNormalizeExpansion(0.5f, 2, 1), 0.25f);
  EXPECT_FLOAT_EQ(EasyMath::Binomial::BinomialNormalizeExpansion(1.5f, 2, 1), -1);
  EXPECT_FLOAT_EQ(EasyMath::Binomial::BinomialNormalizeExpansion(0.3f, 1, 2), -1);
  EXPECT_FLOAT_EQ(EasyMath::Binomial::BinomialNormalizeExpansion(NAN, 2, 1), -1);
  EXPECT_FLOAT_EQ(EasyMath::Binomial::BinomialNormalizeExpansion(0.5f, 3, 3), 0.125f);
}

TEST(UnlimitedPointBezier, CurvesOfOneAndThreePoints) {
  auto three = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {1, 2, 0}, {1, 1, 1}});
  const EasyMath::UnlimitedPointBezier curve(three);
  // At 0.7 the three points weigh 0.09, 0.42 and 0.49, so x = 0.42 + 0.49 = 0.91 and y = 2 · 0.42
  // + 0.49 = 1.33. The result is a variant that holds the vector type of the list passed in.
  ExpectNear(std::get<Vector3>(curve.InterpolationPos(0.7f)), {0.91f, 1.33f, 0.49f});

  auto one = std::make_shared<std::vector<Vector2>>(std::vector<Vector2>{{3, -2}});
  const EasyMath::UnlimitedPointBezier single(one);
  ExpectNear(std::get<Vector2>(single.InterpolationPos(0.4f)), {3, -2});
  ExpectNear(std::get<Vector2>(single.InterpolationPos(1.5f)), {-3, 2});  // every weight -1 outside 0..1

  // The caller's list is shared: a point added later is part of the curve.
  one->push_back({5, -2});
  ExpectNear(std::get<Vector2>(single.InterpolationPos(0.5f)), {4, -2});

  // An empty list is accepted on construction; the exception comes only when a position is asked
  // for.
  const EasyMath::UnlimitedPointBezier empty(std::make_shared<std::vector<Vector3>>());
  EXPECT_THROW(empty.InterpolationPos(0.5f), std::out_of_range);
}

TEST(ThreePointBezier, ArcsLeaveTheOriginAndHoldTheirEnds) {
  using B = EasyMath::ThreePointBezierVec2;
  // Time is held to 0..1. At -1 the result is the origin and not the first point passed in, so the
  // points given describe an arc that leaves from (0, 0); at 1.7 it is the last point.
  ExpectNear(B::GetPointWithNormalizedInterpolation({1, 1}, {2, 2}, {7, 9}, -1), {0, 0});
  ExpectNear(B::GetPointWithNormalizedInterpolation({1, 1}, {2, 2}, {7, 9}, 1.7f), {7, 9});
  ExpectNear(B::CurveUp::InterpolationPos(1), {0, 200});
  ExpectNear(B::CurveDown::InterpolationPos(1), {0, -150});
  ExpectNear(B::CurveLeftDown::InterpolationPos(0.5f), {-87.5f, -37.5f});
  ExpectNear(B::CurveRightUp::InterpolationPos(1), {100, 150});
  const B::CurveFree free({0, 10}, {10, 10}, {10, 0});
  ExpectNear(free.InterpolationPos(1), {10, 0});
}

// --- arc curves ---------------------------------------------------------------------

class ArcCurves : public ::testing::Test {
 protected:
  // The split is static and belongs to all arc curves at once, so it is put back to half and half
  // before each test as well as after it.
  void SetUp() override {
    engine::World::Clear();
    EasyMath::ConstCurve::ms_preCurveNormalizedTime = 0.5f;
    EasyMath::ConstCurve::ms_rearCurveNormalizedTime = 0.5f;
  }
  void TearDown() override {
    EasyMath::ConstCurve::ms_preCurveNormalizedTime = 0.5f;
    EasyMath::ConstCurve::ms_rearCurveNormalizedTime = 0.5f;
    engine::World::Clear();
  }
  // The arc alone: the position less the straight line.
  static Vector3 Arc(EasyMath::ConstCurve& curve, float t) {
    // t has to lie within 0..1, because outside it the optional is empty and must not be
    // dereferenced.
    return *curve.UpdateCurvePosByNormalizedTime(t) - curve.startPos_ - curve.targetVector_ * t;
  }
};

// Half the length gives a quarter of the arc: a flight of 8 units has scale 1, one of 4 units
// (4/8)² = 0.25.
TEST_F(ArcCurves, ArcSizeFollowsTheFlightsLengthAndRotation) {
  EasyMath::ConstCurve eight(1, {0, 0, 0}, {8, 0, 0}, 0);
  EasyMath::ConstCurve four(1, {0, 0, 0}, {0, 4, 0}, 0);
  EXPECT_FLOAT_EQ(eight.arcScale_, 1);
  EXPECT_FLOAT_EQ(four.arcScale_, 0.25f);
  ExpectNear(Arc(eight, 0.5f), {4, 0, 0});

  EasyMath::ConstCurve turned(1, {0, 0, 0}, {8, 0, 0}, kHalfPi);
  // A quarter turn moves the arc from x to y, and there it peaks at 3 instead of 4, because the
  // two directions have heights of their own.
  ExpectNear(Arc(turned, 0.5f), {0, 3, 0});
  // The last three arguments replace these heights. With no rotation the first shows on x and the
  // third on z, while the second, for y, does not show.
  EasyMath::ConstCurve sized(1, {0, 0, 0}, {8, 0, 0}, 0, 2.0f, 1.0f, 5.0f);
  ExpectNear(Arc(sized, 0.5f), {2, 0, 5});
}

// Both ends are inclusive and the arc vanishes there, whatever the rotation. A step beyond either
// end gives no value instead of holding the end point.
TEST_F(ArcCurves, NormalisedTimeRunsFromStartToTargetAndNoFurther) {
  EasyMath::ConstCurve curve(1, {1, 2, 3}, {9, 2, 3}, 0.3f);
  ExpectNear(*curve.UpdateCurvePosByNormalizedTime(0), {1, 2, 3});
  ExpectNear(*curve.UpdateCurvePosByNormalizedTime(1), {9, 2, 3});
  EXPECT_FALSE(curve.UpdateCurvePosByNormalizedTime(1.01f).has_value());
  EXPECT_FALSE(curve.UpdateCurvePosByNormalizedTime(-0.01f).has_value());
}

// Each step of 0.5 in a duration of 2 adds 0.25. The fourth would land exactly on the end, so it
// is refused and elapsedTime_ stays at 1.5. A stepped flight therefore gives no position at its
// target, and the caller has to place the object there.
TEST_F(ArcCurves, TimeStepsStopShortOfTheDuration) {
  EasyMath::ConstCurve curve(2, {0, 0, 0}, {8, 0, 0}, 0);
  for (const float expected : {0.25f, 0.5f, 0.75f}) {
    const auto at = curve.UpdateCurvePosByDeltaTime(0.5f);
    ASSERT_TRUE(at.has_value());
    EXPECT_FLOAT_EQ(curve.normalizedTime_, expected);
    // Asking by normalised time between steps leaves the elapsed time alone; otherwise the next
    // expected value would be missed.
    ExpectNear(*at, *curve.UpdateCurvePosByNormalizedTime(expected));
  }
  EXPECT_FALSE(curve.UpdateCurvePosByDeltaTime(0.5f).has_value());
  EXPECT_FLOAT_EQ(curve.elapsedTime_, 1.5f);

  EasyMath::ConstCurve once(2, {0, 0, 0}, {8, 0, 0}, 0);
  EXPECT_FALSE(once.UpdateCurvePosByDeltaTime(2).has_value());
  EXPECT_FLOAT_EQ(once.elapsedTime_, 0);
}

TEST_F(ArcCurves, StraightLineStepsFromTheStartAtItsSpeed) {
  // Start and target coincide, so there is no direction to fly in; the point must stay put rather
  // than turn into NaN.
  EasyMath::Straightline still(1, {2, 2, 2}, {2, 2, 2}, 10);
  ExpectNear(*still.UpdateCurvePosByDeltaTime(0.1f), {2, 2, 2});
  EasyMath::Straightline line(1, {0, 0, 0}, {0, 0, 20}, 10);
  ExpectNear(*line.UpdateCurvePosByDeltaTime(0.1f), {0, 0, 1});
  ExpectNear(*line.UpdateCurvePosByDeltaTime(0.1f), {0, 0, 1});  // each step from the start
  ExpectNear(*line.UpdateCurvePosByNormalizedTime(0.5f), {0, 0, 10});
  // The second argument moves the start, so the line now runs from z = 4 to z = 5.
  line.ResetTargetVector({0, 0, 5}, Vector3{0, 0, 4});
  ExpectNear(*line.UpdateCurvePosByNormalizedTime(1), {0, 0, 5});
  line.Clear();  // reads no curve
  ExpectNear(*line.UpdateCurvePosByNormalizedTime(0), {0, 0, 4});
}

TEST_F(ArcCurves, SerpentineWaveReturnsToTheLineEveryFourUnits) {
  EasyMath::SerpentineCurve wave(1, {0, 0, 0}, {40, 0, 0});
  // The flight is 40 units long, so each tenth covers 4 units and ends where the wave crosses the
  // line. At 0.05 the point is 2 units along, in the middle of the first hump.
  for (int k = 0; k <= 10; ++k) {
    const float t = static_cast<float>(k) / 10;
    EXPECT_NEAR(wave.UpdateCurvePosByNormalizedTime(t)->y, 0, 1e-3f) << t;
  }
  EXPECT_NEAR(wave.UpdateCurvePosByNormalizedTime(0.05f)->y, 3, 1e-3f);  // mid-hump peak
}

TEST_F(ArcCurves, AxisCurveFliesInTheFramesOfItsFlight) {
  EasyMath::UVNAxisCurve straight(1, {0, 0, 0}, {0, 0, 10}, 0);
  // Halfway in time the point stands 4 to the side but only 2.5 of the 10 units forward, so the
  // arc also holds it back along the flight.
  ExpectNear(*straight.UpdateCurvePosByNormalizedTime(0.5f), {4, 0, 2.5f});
  ExpectNear(*straight.UpdateCurvePosByNormalizedTime(1), {0, 0, 10});
  ASSERT_NE(EasyMath::UVNAxisCurve::Axis(), nullptr);
  EXPECT_EQ(EasyMath::UVNAxisCurve::Axis()->name(), "LocalAxisTrans");

  // Flying along +x the sideways arc points along world -z.
  EasyMath::UVNAxisCurve east(1, {1, 0, 0}, {11, 0, 0}, 0);
  // The same figures in another frame: forward is 1 + 2.5 = 3.5 on x, and the 4 to the side fall
  // on -z.
  ExpectNear(*east.UpdateCurvePosByNormalizedTime(0.5f), {3.5f, 0, -4});
  // Straight up has no sideways axis of its own: world x is taken.
  EasyMath::UVNAxisCurve up(1, {0, 0, 0}, {0, 10, 0}, 0);
  ExpectNear(*up.UpdateCurvePosByNormalizedTime(1), {0, 10, 0});
  ExpectNear(*up.UpdateCurvePosByNormalizedTime(0.5f), {4, 2.5f, 0});
}

TEST_F(ArcCurves, TheScratchAxisIsLeftOutOfTheSceneListingsAndStillCarriesTheFrame) {
  // An ordinary object is needed beside the axis: finding it in the dump proves that the listing
  // works and is not just empty.
  engine::World::CreateObject("Target");
  EasyMath::UVNAxisCurve east(1, {1, 0, 0}, {11, 0, 0}, 0);
  const nlohmann::json world = engine::Harness::DumpWorld();
  EXPECT_TRUE(world.contains("Target"));
  EXPECT_FALSE(world.contains("LocalAxisTrans"));
  EXPECT_EQ(engine::Harness::DumpScene().find("LocalAxisTrans"), std::string::npos);
  // Hidden from the dumps only. Lookup by name still finds the helper, so another object with that
  // name would compete with it.
  EXPECT_EQ(engine::World::Find("LocalAxisTrans"), EasyMath::UVNAxisCurve::Axis());
  ExpectNear(*east.UpdateCurvePosByNormalizedTime(0.5f), {3.5f, 0, -4});
}

TEST_F(ArcCurves, AxisCurveVariants) {
  EasyMath::UVNAxisCurve_Serpentine weave(1, {0, 0, 0}, {0, 0, 10});
  // This variant begins 1.5 to the side of its start point, so an object put on the start jumps on
  // its first update. Only the end is exact. The cyclone below likewise begins at (-2, -2, 0).
  ExpectNear(*weave.UpdateCurvePosByNormalizedTime(0), {-1.5f, 0, 0});
  ExpectNear(*weave.UpdateCurvePosByNormalizedTime(1), {0, 0, 10});

  EasyMath::UVNAxisCurve_Accelerate fast(1, {0, 0, 0}, {0, 0, 10}, 0);
  // t = 0.5 is evaluated at 0.8, on the straight fall of the x arc from 4 at 0.3 to 0 at 1.
  ExpectNear(*fast.UpdateCurvePosByNormalizedTime(0.5f), {4 * 0.2f / 0.7f, 0, 8});
  // The target is already reached at 0.7 of the time.
  ExpectNear(*fast.UpdateCurvePosByNormalizedTime(0.7f), {0, 0, 10});

  EasyMath::UVNAxisCurve_Cyclone swing(1, {0, 0, 0}, {0, 0, 10});
  ExpectNear(*swing.UpdateCurvePosByNormalizedTime(1), {0, 0, 10});
  ExpectNear(*swing.UpdateCurvePosByNormalizedTime(0), {-2, -2, 0});

  // Stepped by time, every variant places the point by its own normalised form.
  EasyMath::UVNAxisCurve_Serpentine stepped(2, {0, 0, 0}, {0, 0, 10});
  ExpectNear(*stepped.UpdateCurvePosByDeltaTime(1), *stepped.UpdateCurvePosByNormalizedTime(0.5f));
}

// Making and using a rainbow changes the static split, so a curve built later peaks at 0.7 and is
// still below 4 at 0.5, where it would peak by default. The rainbow itself ends at 8.1, a little
// beyond its target at 8.
TEST_F(ArcCurves, RainbowMovesTheFamilysSplitForLaterCurves) {
  EasyMath::UVNAxisCurve_Rainbow rainbow(1, {0, 0, 0}, {0, 0, 8}, kHalfPi);
  ExpectNear(*rainbow.UpdateCurvePosByNormalizedTime(1), {0, 0, 8.1f});
  ExpectNear(*rainbow.UpdateCurvePosByNormalizedTime(0.7f), {0, 5, 5.6f});
  EasyMath::ConstCurve later(1, {0, 0, 0}, {8, 0, 0}, 0);
  ExpectNear(Arc(later, 0.7f), {4, 0, 0});
  EXPECT_LT(Arc(later, 0.5f).x, 4);
}

// --- animation curves ---------------------------------------------------------------

TEST(PreSettingAnimeCurve, PopUpPathOpacityAndScale) {
  EasyMath::PreSettingAnimeCurve popUp(1, 0, 1, 1);
  Vector2 pos{-1, -1};
  ASSERT_TRUE(popUp.UpdatePos(0.3f, pos));
  ExpectNear(pos, {100, 40});
  ASSERT_TRUE(popUp.UpdatePos(1.0f, pos));
  ExpectNear(pos, {100, 0});
  EXPECT_FALSE(popUp.UpdatePos(1.1f, pos));

  EasyMath::PreSettingAnimeCurve turned(1, kHalfPi, 1, 1);
  ASSERT_TRUE(turned.UpdatePos(0.3f, pos));
  ExpectNear(pos, {0, 80});

  const std::pair<float, float> alphas[] = {{0.3f, 1}, {0.6f, 0.5f}, {0.9f, 0}};
  for (const auto& [t, expected] : alphas) {
    float alpha = -1;
    ASSERT_TRUE(popUp.UpdateAlpha(t, alpha)) << t;
    EXPECT_NEAR(alpha, expected, 1e-4f) << t;
  }
  float alpha = -1;
  EXPECT_FALSE(popUp.UpdateAlpha(0.2f, alpha));
  EXPECT_EQ(alpha, -1);

  const std::pair<float, float> scales[] = {{0, 1}, {0.05f, 2}, {0.1f, 3}, {0.6f, 1.2f}};
  for (const auto& [t, expected] : scales) {
    float scale = -1;
    ASSERT_TRUE(popUp.UpdateScale(t, scale)) << t;
    EXPECT_NEAR(scale, expected, 1e-4f) << t;
  }
  float scale = -1;
  EXPECT_FALSE(popUp.UpdateScale(0.61f, scale));
}

// The result speaks for the position alone: at 0.75 the scale window has closed, yet the call
// still returns true. The fourth step would reach the full 2 and is refused.
TEST(PreSettingAnimeCurve, TimeStepsFollowThePosition) {
  EasyMath::PreSettingAnimeCurve popUp(2, 0, 1, 1);
  Vector2 pos;
  float alpha = -1;
  float scale = -1;
  for (const float expected : {0.25f, 0.5f, 0.75f}) {
    ASSERT_TRUE(popUp.UpdateAllCurve(0.5f, pos, alpha, scale));
    EXPECT_FLOAT_EQ(popUp.normalizedTime_, expected);
  }
  EXPECT_FALSE(popUp.UpdateAllCurve(0.5f, pos, alpha, scale));
}

TEST(PreSettingAnimeCurve, UpgradeAndUpLayouts) {
  EasyMath::PreSettingAnimeCurveUpgrade upgrade(1, 0);
  Vector2 pos;
  ASSERT_TRUE(upgrade.UpdatePos(0, pos));
  ExpectNear(pos, {0, -150});
  ASSERT_TRUE(upgrade.UpdatePos(1, pos));
  ExpectNear(pos, {150, -250});
  float alpha = -1;
  EXPECT_FALSE(upgrade.UpdateAlpha(0.9f, alpha));  // its fade starts at 1
  EXPECT_TRUE(upgrade.UpdateAlpha(1.0f, alpha));

  // The third argument is the time at which the top is reached; from 0.4 on the point holds its
  // place.
  EasyMath::PreSettingAnimeCurve_UP up(1, 0, 0.4f);
  ASSERT_TRUE(up.UpdatePos(0.4f, pos));
  ExpectNear(pos, {100, 60});
  ASSERT_TRUE(up.UpdatePos(1, pos));
  ExpectNear(pos, {100, 60});  // stays up
}

TEST(ScaleableAnimeCurve, TargetsBendAndTimeForms) {
  EasyMath::ScaleableAnimeCurve curve(2, {1, 1, 1}, 0, 0);
  // Components closer to zero than 0.1 are pushed out to 0.1 with their sign kept, and zero counts
  // as positive, so the target has some extent on each axis. Larger values pass unchanged.
  curve.ResetTargetPos({0, 0.05f, -0.05f});
  ExpectNear(curve.targetVector_, {0.1f, 0.1f, -0.1f});
  curve.ResetTargetPos({-0.2f, 0.3f, 2});
  ExpectNear(curve.targetVector_, {-0.2f, 0.3f, 2});

  EasyMath::ScaleableAnimeCurve unit(1, {1, 1, 1}, 0, 0);
  // At 0.7 the inner point, on x only, weighs 2 · 0.7 · 0.3 = 0.42 and the end 0.49, so x is 0.91
  // and the other axes 0.49.
  ExpectNear(*unit.ScaleCurvePosByCurrentTime(0.7f), {0.91f, 0.49f, 0.49f});
  ExpectNear(*unit.ScaleCurvePosByCurrentTime(0), {0, 0, 0});
  EXPECT_FALSE(unit.ScaleCurvePosByCurrentTime(1).has_value());

  EasyMath::ScaleableAnimeCurve scaled(2, {2, 4, -2}, 0, 0);
  ExpectNear(*scaled.ScaleCurvePosByDeltaTime(1.4f), {0.91f * 2, 0.49f * 4, 0.49f * -2});
  EasyMath::ScaleableAnimeCurve offset(2, {2, 4, -2}, 0, 0);
  // (e - n) scaled plus n times the target scaled.
  ExpectNear(*offset.OffsetCurvePosByDeltaTime(1.4f),
             {(0.91f - 0.7f) * 2 + 0.7f * 4, (0.49f - 0.7f) * 4 + 0.7f * 16, (0.49f - 0.7f) * -2 + 0.7f * 4});

  EasyMath::ScaleableAnimeCurve rotated(1, {1, 1, 1}, 0, 90);
  ExpectNear(rotated.innerPoint_, {0, 1, 0});
}

// --- two-channel curve --------------------------------------------------------------

using Kind = EasyMath::ComplexCurve::iTweenType;

TEST(ComplexCurve, ChannelsEaseSeparately) {
  EasyMath::ComplexCurve curve(1, {0, 0, 0}, {10, 10, 10}, Kind::linear, Kind::easeInQuad);
  ExpectNear(*curve.UpdateCurvePosByDeltaTime(0.5f), {5, 2.5f, 5});
  // Each channel leaves the other's axes at zero, so the position is simply the sum of both.
  ExpectNear(curve.curXZPos, {5, 0, 5});
  ExpectNear(curve.curYPos, {0, 2.5f, 0});

  // A channel of kind DEFAULT does not move: it stays at its start although the target is
  // elsewhere.
  EasyMath::ComplexCurve still(1, {1, 2, 3}, {10, 10, 10}, Kind::DEFAULT, Kind::DEFAULT);
  ExpectNear(*still.UpdateCurvePosByDeltaTime(0.25f), {1, 2, 3});
  ExpectNear(*still.UpdateCurvePosByDeltaTime(0.25f), {1, 2, 3});

  // The y channel runs from 0 to 1, so the height read is the easing weight itself. The bounce
  // here differs from EasyMath::easeOutBounce, which gives about 0.7656 at 0.5; the two must not
  // be swapped.
  const std::pair<Kind, float> weights[] = {
      {Kind::easeOutQuad, 0.75f}, {Kind::easeOutQuart, 0.9375f}, {Kind::easeOutBounce, 0.83266f}};
  for (const auto& [kind, weight] : weights) {
    EasyMath::ComplexCurve eased(1, {0, 0, 0}, {0, 1, 0}, Kind::DEFAULT, kind);
    EXPECT_NEAR(eased.UpdateCurvePosByDeltaTime(0.5f)->y, weight, 1e-4f) << static_cast<int>(kind);
  }
}

TEST(ComplexCurve, RollingSwingsInFromTheStart) {
  EasyMath::ComplexCurve roll(1, {10, 0, 0}, {0, 0, 0}, Kind::rolling, Kind::DEFAULT);
  // The looser bound allows for the small turn and shrinkage already made after a thousandth of
  // the time. Both steps add up to 0.999, just short of the end, so the second still has a value.
  ExpectNear(*roll.UpdateCurvePosByDeltaTime(0.001f), {10, 0, 0}, 1e-2f);
  const Vector3 late = *roll.UpdateCurvePosByDeltaTime(0.998f);
  EXPECT_LT(late.Magnitude(), 0.1f);
}

TEST(ComplexCurve, TargetSourceAndScale) {
  int asked = 0;
  std::optional<Vector3> next;
  // The callback is asked once on every position step, and an empty answer keeps the present
  // target. UpdateScale does not ask, which is why the count ends at 3.
  EasyMath::ComplexCurve curve(1, {0, 0, 0}, {10, 0, 0}, Kind::linear, Kind::linear, [&] {
    ++asked;
    return next;
  });
  EXPECT_FLOAT_EQ(curve.UpdateScale(), 1);
  // Scale runs from 2 to 1 along the curve's own time, so it reads 1.5 at the half. Without this
  // call it stays at 1.
  curve.ResetScale(2, 1);
  ExpectNear(*curve.UpdateCurvePosByDeltaTime(0.5f), {5, 0, 0});
  EXPECT_FLOAT_EQ(curve.UpdateScale(), 1.5f);
  next = Vector3{0, 0, 20};
  // The new target replaces the old one for the whole path: three quarters of the way from the
  // start to z = 20 is 15, with nothing left of the x already covered.
  ExpectNear(*curve.UpdateCurvePosByDeltaTime(0.25f), {0, 0, 15});
  // A step that would end the curve still takes the fresh target.
  next = Vector3{4, 4, 4};
  EXPECT_FALSE(curve.UpdateCurvePosByDeltaTime(1).has_value());
  EXPECT_EQ(curve.endPos_XZ_, (Vector3{4, 0, 4}));
  EXPECT_EQ(asked, 3);
}

}  // namespace
