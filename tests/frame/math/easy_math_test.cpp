/*
 * Pins the results of a set of free maths functions: easing equations, byte readers, number
 * helpers, and vector, ray and screen geometry. Nearly all are checked as plain input and output
 * pairs, with much weight on edges such as null lists, values out of range and points behind a
 * ray. Only the screen directions depend on outside state, namely the world's camera and the
 * screen size, so they have a fixture that sets both up.
 */
#include "frame/math/easy_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/world.h"
#include "tests/engine/expect_near.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// These results are held to a tighter bound than the shared default.
constexpr float kTightTolerance = 1e-4f;

using Easing = float (*)(float, float, float);

// One call ease(0, 1, value) and its result. With 0 and 1 as the ends, the expected number is the
// easing weight itself.
struct EasingCase {
  const char* name;
  Easing ease;
  float value;
  float expected;
};

TEST(EasyMathEasing, KnownPointsFromZeroToOne) {
  // The exponential pair misses its ends by 2^-10 = 0.0009765625: easeInExpo starts there instead
  // of at 0, and easeOutExpo stops that far below 1. The bound of 1e-4 is tight enough to notice
  // if this changed.
  const EasingCase cases[] = {
      {"easeOutBounce", EasyMath::easeOutBounce, 0.25f, 0.4727f},
      {"easeOutBounce", EasyMath::easeOutBounce, 0.5f, 0.7656f},
      {"easeOutBounce", EasyMath::easeOutBounce, 0.75f, 0.9727f},
      {"easeOutBack", EasyMath::easeOutBack, 0.5f, 1.0877f},
      {"spring", EasyMath::spring, 0.5f, 1.051f},
      {"easeOutElastic", EasyMath::easeOutElastic, 0.5f, 1.0156f},
      {"easeInOutQuad", EasyMath::easeInOutQuad, 0.25f, 0.125f},
      {"easeInOutQuad", EasyMath::easeInOutQuad, 0.75f, 0.875f},
      {"easeInExpo", EasyMath::easeInExpo, 0.0f, 0.0009765625f},
      {"easeOutExpo", EasyMath::easeOutExpo, 1.0f, 0.9990234f},
      {"easeInQuad", EasyMath::easeInQuad, 1.5f, 2.25f},  // extrapolates
      {"linear", EasyMath::linear, 1.5f, 1.0f},          // clamps
      {"spring", EasyMath::spring, -0.5f, 0.0f},          // clamps
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.ease(0, 1, c.value), c.expected, 1e-4f) << c.name << " at " << c.value;
  }
}

TEST(EasyMathEasing, EveryBoundedEquationStartsAndEndsOnItsValues) {
  // The exponential equations are left out because over a range of 4 they would miss their ends by
  // about 0.004. Running from 3 to 7 instead of 0 to 1 also catches an equation that forgets to
  // add the start or to scale by the range.
  const std::pair<const char*, Easing> equations[] = {
      {"linear", EasyMath::linear},
      {"spring", EasyMath::spring},
      {"easeInQuad", EasyMath::easeInQuad},
      {"easeOutQuad", EasyMath::easeOutQuad},
      {"easeInOutQuad", EasyMath::easeInOutQuad},
      {"easeInCubic", EasyMath::easeInCubic},
      {"easeOutCubic", EasyMath::easeOutCubic},
      {"easeInOutCubic", EasyMath::easeInOutCubic},
      {"easeInQuart", EasyMath::easeInQuart},
      {"easeOutQuart", EasyMath::easeOutQuart},
      {"easeInOutQuart", EasyMath::easeInOutQuart},
      {"easeInQuint", EasyMath::easeInQuint},
      {"easeOutQuint", EasyMath::easeOutQuint},
      {"easeInOutQuint", EasyMath::easeInOutQuint},
      {"easeInSine", EasyMath::easeInSine},
      {"easeOutSine", EasyMath::easeOutSine},
      {"easeInOutSine", EasyMath::easeInOutSine},
      {"easeInCirc", EasyMath::easeInCirc},
      {"easeOutCirc", EasyMath::easeOutCirc},
      {"easeInOutCirc", EasyMath::easeInOutCirc},
      {"easeInBounce", EasyMath::easeInBounce},
      {"easeOutBounce", EasyMath::easeOutBounce},
      {"easeInOutBounce", EasyMath::easeInOutBounce},
      {"easeInBack", EasyMath::easeInBack},
      {"easeOutBack", EasyMath::easeOutBack},
      {"easeInOutBack", EasyMath::easeInOutBack},
      {"easeInElastic", EasyMath::easeInElastic},
      {"easeOutElastic", EasyMath::easeOutElastic},
      {"easeInOutElastic", EasyMath::easeInOutElastic},
  };
  for (const auto& [name, ease] : equations) {
    EXPECT_NEAR(ease(3, 7, 0), 3, 1e-4f) << name;
    EXPECT_NEAR(ease(3, 7, 1), 7, 1e-4f) << name;
  }
}

// Angles in degrees. From 350 to 10 the shorter way is +20, so the half is 360 and the end is 370,
// not 10; from 10 to 350 it is -20, so the half is 0. A caller who needs 0..360 has to wrap the
// result.
TEST(EasyMathEasing, ClerpTakesTheShorterWayWithoutWrapping) {
  EXPECT_FLOAT_EQ(EasyMath::clerp(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(EasyMath::clerp(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(EasyMath::clerp(350, 10, 1), 370);
  EXPECT_FLOAT_EQ(EasyMath::clerp(10, 20, 0.5f), 15);
}

// The ends are compared exactly, so punch must return a true zero there and not a small remainder
// of its swing.
TEST(EasyMathEasing, PunchIsZeroAtBothEnds) {
  EXPECT_EQ(EasyMath::punch(5, 0), 0);
  EXPECT_EQ(EasyMath::punch(5, 1), 0);
  EXPECT_NE(EasyMath::punch(5, 0.1f), 0);
}

TEST(EasyMathRolling, ShrinksFromMinusDirToNothingTurningBothWays) {
  const Vector3 dir{1, 0, 0};
  ExpectNear(EasyMath::rollingY(dir, 0, 1), {-1, 0, 0}, kTightTolerance);
  ExpectNear(EasyMath::rollingY(dir, 1, 1), {0, 0, 0}, kTightTolerance);
  // A third of the way: 90 degrees about y, one way for 1 and the other for any other value.
  const Vector3 one = EasyMath::rollingY(dir, 1.0f / 3, 1);
  const Vector3 other = EasyMath::rollingY(dir, 1.0f / 3, 0);
  EXPECT_NEAR(one.x, 0, 1e-5f);
  // After a third of the way the length has shrunk to 1 - 1/3 = 2/3. Which side it turns to is
  // left open by fabs; the next check only asks that the two ways be opposite.
  EXPECT_NEAR(std::fabs(one.z), 2.0f / 3, 1e-5f);
  EXPECT_NEAR(other.z, -one.z, 1e-5f);
}

// The low byte comes first, so 0x34, 0x12 reads as 0x1234. An index past the end and a null list
// both give 0, and reading four bytes from index 2 takes the two that are left. Callers thus
// cannot tell short data from real zeros.
TEST(EasyMathBytes, LittleEndianReadersCountMissingBytesAsZero) {
  const std::vector<std::uint8_t> pair{0x34, 0x12};
  const std::vector<std::uint8_t> single{0x34};
  const std::vector<std::uint8_t> four{0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(EasyMath::BytesToUInt16(&pair, 0), 0x1234);
  EXPECT_EQ(EasyMath::BytesToUInt16(&single, 0), 0x34);
  EXPECT_EQ(EasyMath::BytesToUInt16(&pair, 5), 0);
  EXPECT_EQ(EasyMath::BytesToUInt16(nullptr, 0), 0);
  EXPECT_EQ(EasyMath::BytesToUInt32(&four, 0), 0x12345678u);
  EXPECT_EQ(EasyMath::BytesToUInt32(&four, 2), 0x1234u);
}

TEST(EasyMathNumbers, NextPowerOfTwo) {
  // Exact powers stay as they are, 0 is raised to 1, and anything above 2^31 gives the largest
  // 32-bit value, which is not a power of two itself.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 1},
      {1, 1},
      {2, 2},
      {3, 4},
      {1024, 1024},
      {1025, 2048},
      {(1u << 30) + 1, 1u << 31},
      {1u << 31, 1u << 31},
      {(1u << 31) + 1, 0xFFFFFFFFu},  // no 32-bit power of two is that large
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(EasyMath::NextPowerOf2(value), expected) << value;
}

TEST(EasyMathNumbers, ColourTagAndUnilateralDistance) {
  EXPECT_EQ(EasyMath::DecodeUInt32ToString("Hi", 0xff8800), "[ff8800]Hi[-]");
  // The colour is written in lower-case hex without leading zeros, so 0x0a becomes "a" and not
  // "00000a".
  EXPECT_EQ(EasyMath::DecodeUInt32ToString("x", 0x0a), "[a]x[-]");
  // The result is the way up to the next multiple of the first argument: 13 needs 7 to reach 20,
  // 25 needs 5 to reach 30, -4 needs 4 to reach 0, and 20 is already there. A first argument of
  // zero or below gives 1.
  const std::tuple<float, float, float> cases[] = {{10, 25, 5}, {10, 13, 7}, {10, 20, 0},
                                                   {10, -4, 4}, {0, 5, 1},   {-1, 5, 1}};
  for (const auto& [standard, v, expected] : cases) {
    EXPECT_FLOAT_EQ(EasyMath::UnilateralCloseTo(standard, v), expected) << standard << " " << v;
  }
}

TEST(EasyMathVectors, SimulationHelpers) {
  // z is replaced by y, and the z passed in is lost.
  EXPECT_EQ(EasyMath::TurnVector3For2DGame({1, 2, 3}), (Vector3{1, 2, 2}));
  EXPECT_TRUE(EasyMath::IsApproximateVector3({0, 0, 0}, {0.01f, 0, 0}));
  EXPECT_FALSE(EasyMath::IsApproximateVector3({0, 0, 0}, {0, 0, 0.011f}));
  EXPECT_FLOAT_EQ(EasyMath::GetVectorSqrMagnitude({1, 2, 3}, {1, 0, 0}), 13);
  EXPECT_FLOAT_EQ(EasyMath::TwoPointDistanceSquare({1, 1}, {4, 5}), 25);
  // Signs are dropped, so the angle stays within 0..90: up-left and down-right both read 45.
  const std::pair<Vector2, float> angles[] = {{{5, 0}, 0}, {{0, 3}, 90}, {{-1, 1}, 45}, {{1, -1}, 45}};
  for (const auto& [to, expected] : angles) {
    EXPECT_NEAR(EasyMath::GetVector2Angle({0, 0}, to), expected, 1e-4f) << to.x << "," << to.y;
  }
  // Unlike the plane version this one runs on through the circle, and two vectors of the same
  // direction give 360, not 0.
  EXPECT_NEAR(EasyMath::GetVectorAngle({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
  EXPECT_NEAR(EasyMath::GetVectorAngle({1, 0, 0}, {0, -1, 0}), 270, 1e-4f);
  EXPECT_NEAR(EasyMath::GetVectorAngle({1, 0, 0}, {2, 0, 0}), 360, 1e-4f);
}

TEST(EasyMathRays, DistancesCrossPointsAndNearestNode) {
  const engine::Ray ray({0, 0, 0}, {1, 0, 0});
  EXPECT_FLOAT_EQ(EasyMath::Distance({2, 3, 0}, ray), 3);
  // Behind the origin there is no foot on the ray, so the distance is that to the origin, √(9 +
  // 16) = 5. CrossPoint gives an empty optional for such points.
  EXPECT_FLOAT_EQ(EasyMath::Distance({-3, 4, 0}, ray), 5);  // behind the origin
  ExpectNear(*EasyMath::CrossPoint({2, 3, 0}, ray), {2, 0, 0}, kTightTolerance);
  EXPECT_FALSE(EasyMath::CrossPoint({-1, 1, 0}, ray).has_value());

  float minDistance = -7;
  // A null list leaves minDistance untouched, while an empty list sets it to FLT_MAX. The returned
  // point is zero for null, so it cannot serve as a sign that something was found.
  EXPECT_EQ(EasyMath::GetNearestNodeFromRay(nullptr, ray, minDistance), (Vector3{0, 0, 0}));
  EXPECT_EQ(minDistance, -7);
  const std::vector<Vector3> none;
  EasyMath::GetNearestNodeFromRay(&none, ray, minDistance);
  EXPECT_EQ(minDistance, FLT_MAX);
  // The distances are 2, 1, 1 and 4; the second point wins over the third because only a smaller
  // distance replaces the best so far.
  const std::vector<Vector3> points{{5, 2, 0}, {1, 1, 0}, {3, -1, 0}, {9, 4, 0}};
  EXPECT_EQ(EasyMath::GetNearestNodeFromRay(&points, ray, minDistance), (Vector3{1, 1, 0}));  // first of equals
  EXPECT_FLOAT_EQ(minDistance, 1);
}

TEST(EasyMathRays, PointsInLineIncludingFlatLines) {
  // inLine asks whether p0 lies on the endless line through p1 and p2, not just between them: (2,
  // 2, 0) counts although it is beyond (1, 1, 0).
  struct Case {
    Vector3 p0, p1, p2;
    bool inLine;
  };
  const Case cases[] = {
      {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, true},
      {{1, 2, 1}, {0, 0, 0}, {2, 2, 2}, false},
      {{2, 2, 0}, {0, 0, 0}, {1, 1, 0}, true},   // same z: the product formula would vanish
      {{2, 3, 0}, {0, 0, 0}, {1, 1, 0}, false},  // ... and would call this one a line too
      {{0, 5, 0}, {0, 0, 0}, {0, 1, 0}, true},
      {{4, 4, 4}, {1, 1, 1}, {1, 1, 1}, true},   // two equal points always line up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EasyMath::CheckPointsInLine(c.p0, c.p1, c.p2), c.inLine)
        << c.p0.x << "," << c.p0.y << "," << c.p0.z;
  }
}

class EasyMathScreen : public ::testing::Test {
 protected:
  // Clearing removes any camera left by another test, and the fixed size sets the aspect ratio on
  // which the viewport sums below rest.
  void SetUp() override {
    engine::World::Clear();
    engine::Screen::SetSize(1080, 1920);
  }
  void TearDown() override { engine::World::Clear(); }
};

// With no camera there is no projection, so both forms fall back to straight up, although the
// target lies to the right.
TEST_F(EasyMathScreen, DirectionsWithoutACameraPointUp) {
  EXPECT_EQ(EasyMath::WorldPosToScreenDegree({0, 0, 0}, {5, 0, 0}), (Vector2{0, 1}));
  EXPECT_EQ(EasyMath::WorldPosToScreenDegree_Limited({0, 0, 0}, {5, 0, 0}), (Vector2{0, 1}));
}

TEST_F(EasyMathScreen, LimitedDirectionHoldsViewportPointsInsideTheMiddle) {
  auto* cameraObject = engine::World::CreateObject("Camera");
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->setMain(true);
  // The target sits at 95 % of the width, right of the centre: held at 80 % it still
  // lies to the right.
  const Vector3 start{0, 0, 0};
  // Half the view is 5 · 1080 / 1920 = 2.8125 units wide here. 2.53125 is 0.9 of that, which puts
  // the point at 0.5 + 0.45 = 0.95 of the width.
  const Vector3 target{2.53125f, 0, 0};
  const Vector2 plain = EasyMath::WorldPosToScreenDegree(start, target);
  const Vector2 limited = EasyMath::WorldPosToScreenDegree_Limited(start, target);
  EXPECT_NEAR(plain.x, 1, 1e-4f);
  EXPECT_NEAR(limited.x, 1, 1e-4f);
  EXPECT_NEAR(limited.y, 0, 1e-4f);
}

}  // namespace
