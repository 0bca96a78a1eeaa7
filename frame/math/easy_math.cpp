/*
 * Turns a progress value into eased positions between two numbers, and answers small geometry,
 * screen-direction and byte-reading questions. The easings reshape t into a fraction of end -
 * start and add it to start, so a falling range works with the same formulas. The in-out forms
 * split at t = 0.5 and give each half of the time half the distance. Screen directions pass from
 * world point to viewport fraction, through an optional clamp, to a unit vector. The ray helpers
 * project onto the ray's direction and need it to have length 1.
 */
#include "frame/math/easy_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/camera.h"
#include "engine/input.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;  // 1.70158 x 1.525
constexpr float kElasticPeriod = 0.3f;
// A quarter of kElasticPeriod, so the sine starts at -1 and easeOutElastic begins at start + d -
// d, which is start.
constexpr float kElasticPhase = 0.075f;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Pow2(float e) { return std::pow(2.0f, e); }

}  // namespace

// rollingY overwrites this before reading it, so nothing carries over from one call to the next.
engine::Quaternion EasyMath::rotateQuaternion = engine::Quaternion::Identity();

float EasyMath::linear(float start, float end, float value) { return start + (end - start) * Clamp01(value); }

// Interpolates degrees the short way round. From 350 to 10 the difference is -340, so it moves +20
// instead and gives 360 at value 0.5; from 10 to 350 it moves -20 and gives 0. The result is not
// wrapped back into 0 to 360, and value is not clamped.
float EasyMath::clerp(float start, float end, float value) {
  const float d = end - start;
  if (d < -180.0f) return start + (360.0f - start + end) * value;
  if (d > 180.0f) return start - (360.0f - end + start) * value;
  return start + d * value;
}

float EasyMath::spring(float start, float end, float value) {
  const float t = Clamp01(value);
  // The damping factor pow(1 - t, 2.2) is 0 at t = 1, so the curve settles exactly on end. Before
  // that it overshoots: t = 0.5 gives about (0.72 * 0.22 + 0.5) * 1.6 = 1.05 of the distance.
  const float shaped = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                       (1.0f + 1.2f * (1.0f - t));
  return start + (end - start) * shaped;
}

float EasyMath::easeInQuad(float start, float end, float t) { return start + (end - start) * t * t; }
float EasyMath::easeOutQuad(float start, float end, float t) { return start - (end - start) * t * (t - 2); }
float EasyMath::easeInOutQuad(float start, float end, float t) {
  // Counts in half-distances, with u running from 0 to 2. From 0 to 10, t = 0.25 gives 5 * 0.25 =
  // 1.25 and t = 0.75 gives 5 * 1.75 = 8.75, a mirror image about the midpoint.
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start + h * u * u;
  return start - h * ((u - 1) * (u - 3) - 1);
}

float EasyMath::easeInCubic(float start, float end, float t) { return start + (end - start) * t * t * t; }
float EasyMath::easeOutCubic(float start, float end, float t) {
  // u runs from -1 to 0, so u cubed plus 1 climbs from 0 to 1; t = 0.5 gives -0.125 + 1 = 0.875 of
  // the distance.
  const float u = t - 1;
  return start + (end - start) * (u * u * u + 1);
}
float EasyMath::easeInOutCubic(float start, float end, float t) {
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start + h * u * u * u;
  // In the second half w runs from -1 to 0, and the + 2 stands for both half-distances, so t = 1
  // lands on end.
  const float w = u - 2;
  return start + h * (w * w * w + 2);
}

float EasyMath::easeInQuart(float start, float end, float t) { return start + (end - start) * t * t * t * t; }
float EasyMath::easeOutQuart(float start, float end, float t) {
  const float u = t - 1;
  // An even power loses the sign of u, so the whole term is subtracted here where the cubic and
  // quintic forms add theirs.
  return start - (end - start) * (u * u * u * u - 1);
}
float EasyMath::easeInOutQuart(float start, float end, float t) {
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start + h * u * u * u * u;
  const float w = u - 2;
  return start - h * (w * w * w * w - 2);
}

float EasyMath::easeInQuint(float start, float end, float t) { return start + (end - start) * t * t * t * t * t; }
float EasyMath::easeOutQuint(float start, float end, float t) {
  const float u = t - 1;
  return start + (end - start) * (u * u * u * u * u + 1);
}
float EasyMath::easeInOutQuint(float start, float end, float t) {
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start + h * u * u * u * u * u;
  const float w = u - 2;
  return start + h * (w * w * w * w * w + 2);
}

float EasyMath::easeInSine(float start, float end, float t) {
  const float d = end - start;
  // The cosine falls from 1 to 0 over a quarter turn, so d is cancelled at t = 0 and left whole at
  // t = 1.
  return start + d - d * std::cos(t * kHalfPi);
}
float EasyMath::easeOutSine(float start, float end, float t) { return start + (end - start) * std::sin(t * kHalfPi); }
float EasyMath::easeInOutSine(float start, float end, float t) {
  return start - (end - start) / 2 * (std::cos(kPi * t) - 1);
}

// At t = 0 this is 2^-10 of the distance, about 0.001, rather than start itself; easeOutExpo stops
// short of end by the same amount at t = 1.
float EasyMath::easeInExpo(float start, float end, float t) { return start + (end - start) * Pow2(10 * (t - 1)); }
float EasyMath::easeOutExpo(float start, float end, float t) { return start + (end - start) * (1 - Pow2(-10 * t)); }
float EasyMath::easeInOutExpo(float start, float end, float t) {
  const float h = (end - start) / 2;
  // u is negative in the first half and positive in the second, so both powers are 1 at t = 0.5
  // and the halves meet at start + h.
  const float u = 2 * t - 1;
  if (2 * t < 1) return start + h * Pow2(10 * u);
  return start + h * (2 - Pow2(-10 * u));
}

// The root is real only for t from -1 to 1; beyond that the result is NaN.
float EasyMath::easeInCirc(float start, float end, float t) {
  return start - (end - start) * (std::sqrt(1 - t * t) - 1);
}
float EasyMath::easeOutCirc(float start, float end, float t) {
  // Shifting by 1 moves the usable range of t to 0 to 2.
  const float u = t - 1;
  return start + (end - start) * std::sqrt(1 - u * u);
}
float EasyMath::easeInOutCirc(float start, float end, float t) {
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start - h * (std::sqrt(1 - u * u) - 1);
  const float w = u - 2;
  return start + h * (std::sqrt(1 - w * w) + 1);
}

// Four parabolas of equal steepness, each moved to the middle of its own bounce and raised so that
// neighbours meet at 1. At t = 0.3636 the first gives 7.5625 * 0.1322 = 1 and the second 7.5625 *
// 0.0331 + 0.75 = 1. The low points between hits are 0.75, 0.9375 and 0.984375.
float EasyMath::easeOutBounce(float start, float end, float t) {
  float f;
  if (t < 0.36363637f) {
    f = 7.5625f * t * t;
  } else if (t < 0.72727275f) {
    const float u = t - 0.54545456f;
    f = 7.5625f * u * u + 0.75f;
  } else if (static_cast<double>(t) < 2.5 / 2.75) {
    const float u = t - 0.8181818f;
    f = 7.5625f * u * u + 0.9375f;
  } else {
    const float u = t - 0.95454544f;
    f = 7.5625f * u * u + 0.984375f;
  }
  return start + (end - start) * f;
}
float EasyMath::easeInBounce(float start, float end, float t) {
  const float d = end - start;
  // Plays easeOutBounce backwards in time and value. It is run from 0 to d so that start is added
  // only once.
  return start + d - easeOutBounce(0, d, 1 - t);
}
float EasyMath::easeInOutBounce(float start, float end, float t) {
  const float d = end - start;
  if (t < 0.5f) return start + 0.5f * easeInBounce(0, d, 2 * t);
  return start + d / 2 + 0.5f * easeOutBounce(0, d, 2 * t - 1);
}

float EasyMath::easeInBack(float start, float end, float t) {
  // The bracket is negative until t is about 0.63, so the value first backs away from start: t =
  // 0.5 gives 0.25 * (1.35 - 1.70), about -0.09 of the distance.
  return start + (end - start) * t * t * ((kBack + 1) * t - kBack);
}
float EasyMath::easeOutBack(float start, float end, float t) {
  const float u = t - 1;
  return start + (end - start) * (u * u * ((kBack + 1) * u + kBack) + 1);
}
float EasyMath::easeInOutBack(float start, float end, float t) {
  // Each half covers only h, so the larger kBackInOut is used to keep the swing beyond either end
  // at about 10% of the whole distance, as in the one-sided forms.
  const float h = (end - start) / 2;
  const float u = 2 * t;
  if (u < 1) return start + h * u * u * ((kBackInOut + 1) * u - kBackInOut);
  const float w = u - 2;
  return start + h * (w * w * ((kBackInOut + 1) * w + kBackInOut) + 2);
}

float EasyMath::easeInElastic(float start, float end, float t) {
  const float d = end - start;
  // The formula alone leaves about 0.0005 of the distance at t = 0, so both ends are returned
  // directly.
  if (t == 0) return start;
  if (t == 1) return start + d;
  return start - d * Pow2(10 * (t - 1)) * std::sin((t - 1 - kElasticPhase) * kTwoPi / kElasticPeriod);
}
float EasyMath::easeOutElastic(float start, float end, float t) {
  const float d = end - start;
  if (t == 0) return start;
  if (t == 1) return start + d;
  return start + d + d * Pow2(-10 * t) * std::sin((t - kElasticPhase) * kTwoPi / kElasticPeriod);
}
float EasyMath::easeInOutElastic(float start, float end, float t) {
  const float d = end - start;
  if (t == 0) return start;
  if (2 * t == 2) return start + d;
  // At t = 0.5, u is 0 and the sine is -1, so both branches give start + 0.5 * d and the curve
  // joins up.
  const float u = 2 * t - 1;
  const float a = (u - kElasticPhase) * kTwoPi / kElasticPeriod;
  if (2 * t < 1) return start - 0.5f * d * Pow2(10 * u) * std::sin(a);
  return start + d + 0.5f * d * Pow2(-10 * u) * std::sin(a);
}

// A decaying swing around 0 that returns to 0. The first peak is near t = 0.075, where the sine is
// 1 and the decay 2^-0.75, about 0.59 of amplitude. At t = 1 a small remainder would be left,
// hence the direct 0.
float EasyMath::punch(float amplitude, float t) {
  if (t == 0 || t == 1) return 0;
  return amplitude * Pow2(-10 * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

engine::Vector3 EasyMath::rollingY(engine::Vector3 dir, float value, int rollDir) {
  // A quaternion holds half the turn. For value 1/3, theta is a quarter of pi, so the vector turns
  // by 90 degrees and keeps 2/3 of its length.
  const float theta = 0.75f * kPi * value;
  const float side = rollDir == 1 ? 1.0f : -1.0f;
  rotateQuaternion = engine::Quaternion{0, side * std::sin(theta), 0, std::cos(theta)};
  return rotateQuaternion * (-dir * (1 - value));
}

std::uint16_t EasyMath::BytesToUInt16(const std::vector<std::uint8_t>* data, int startPos) {
  // Reads four bytes and keeps the low two, so the upper pair may lie past the end without
  // affecting the result.
  return static_cast<std::uint16_t>(BytesToUInt32(data, startPos) & 0xFFFFu);
}

std::uint32_t EasyMath::BytesToUInt32(const std::vector<std::uint8_t>* data, int startPos) {
  if (data == nullptr) return 0;
  std::uint32_t value = 0;
  // Starts at the highest byte so that each shift makes room for the next lower one: 01 02 00 00
  // becomes 0x0201, which is 513. A negative startPos wraps to a huge index, so bytes before the
  // start also read as 0.
  for (int i = 3; i >= 0; --i) {
    const std::size_t at = static_cast<std::size_t>(startPos) + static_cast<std::size_t>(i);
    value = (value << 8) | (at < data->size() ? (*data)[at] : 0u);
  }
  return value;
}

std::uint32_t EasyMath::NextPowerOf2(std::uint32_t value) {
  if (value < 2) return 1;
  // The guard also keeps the loop finite: past 2^31 the shift would turn power into 0, which stays
  // below value for good.
  if (value > (std::uint32_t{1} << 31)) return 0xFFFFFFFFu;  // no 32-bit power of two is that large
  std::uint32_t power = 1;
  while (power < value) power <<= 1;
  return power;
}

std::string EasyMath::DecodeUInt32ToString(std::string_view str, std::uint32_t colorValue) {
  return fmt::format("[{:x}]{}[-]", colorValue, str);
}

namespace {

// Pixels to a fraction of the screen, so 960 on a width of 1920 gives 0.5. A size of 0 is raised
// to 1 to avoid dividing by it.
engine::Vector2 ViewportPoint(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  const float w = static_cast<float>(std::max(1, engine::Screen::width()));
  const float h = static_cast<float>(std::max(1, engine::Screen::height()));
  return {screen.x / w, screen.y / h};
}

engine::Vector2 UnitDirection(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 d = to - from;
  const float m = d.Magnitude();
  // Points this close have no usable direction, and dividing by m would blow up; straight up
  // stands in.
  if (m <= 1e-12f) return {0, 1};
  return {d.x / m, d.y / m};
}

engine::Vector2 HeldInside(engine::Vector2 p) {
  return {std::clamp(p.x, 0.2f, 0.8f), std::clamp(p.y, 0.2f, 0.8f)};
}

}  // namespace

engine::Vector2 EasyMath::WorldPosToScreenDegree(engine::Vector3 worldStartPos, engine::Vector3 worldTargetPos) {
  const engine::Camera* camera = engine::Camera::MainCamera();
  if (camera == nullptr) return {0, 1};
  return UnitDirection(ViewportPoint(*camera, worldStartPos), ViewportPoint(*camera, worldTargetPos));
}

engine::Vector2 EasyMath::WorldPosToScreenDegree_Limited(engine::Vector3 worldStartPos,
                                                         engine::Vector3 worldTargetPos) {
  const engine::Camera* camera = engine::Camera::MainCamera();
  if (camera == nullptr) return {0, 1};
  // Both ends are clamped before the direction is taken, so it can differ from the unclamped one.
  // Two points beyond the same corner collapse into one and give (0, 1).
  return UnitDirection(HeldInside(ViewportPoint(*camera, worldStartPos)),
                       HeldInside(ViewportPoint(*camera, worldTargetPos)));
}

// Returns the size of v up to standard, then a sawtooth falling from standard to 0 over each
// further period. With standard 10: 4 gives 4, 13 gives 7, 25 gives 5.
float EasyMath::UnilateralCloseTo(float standard, float v) {
  if (standard <= 0) return 1;
  const float a = std::fabs(v);
  if (a <= standard) return a;
  float r = std::fmod(a, standard);
  // On an exact multiple the remainder is 0; treating it as a full period makes 20 give 0 instead
  // of 10.
  if (r <= 0) r = standard;
  return standard - r;
}

float EasyMath::Distance(engine::Vector3 pointPos, const engine::Ray& ray) {
  const engine::Vector3 v = pointPos - ray.origin;
  const float t = engine::Vector3::Dot(v, ray.direction);
  // The point is level with or behind the origin, so the origin is the closest place on the ray.
  if (t <= 0) return v.Magnitude();
  // Pythagoras: from the origin along +z, the point (3, 0, 4) has 25 - 16 = 9 and lies 3 away.
  // Rounding can push the difference just below 0, which max keeps out of the root.
  return std::sqrt(std::max(0.0f, v.SqrMagnitude() - t * t));
}

engine::Vector3 EasyMath::GetNearestNodeFromRay(const std::vector<engine::Vector3>* points, const engine::Ray& ray,
                                                float& minDistance) {
  engine::Vector3 answer = ray.origin;
  if (points == nullptr) return answer;
  float best = std::numeric_limits<float>::max();
  for (const engine::Vector3& point : *points) {
    const float d = Distance(point, ray);
    // Strictly less, so of several equally near points the earliest in the list wins.
    if (d < best) {
      best = d;
      answer = point;
    }
  }
  minDistance = best;
  return answer;
}

// The foot of the perpendicular from the point onto the ray: for (3, 0, 4) and a ray along +z from
// the origin it is (0, 0, 4). Where Distance falls back to the origin for points behind it, this
// gives no answer.
std::optional<engine::Vector3> EasyMath::CrossPoint(engine::Vector3 pointPos, const engine::Ray& ray) {
  const float t = engine::Vector3::Dot(pointPos - ray.origin, ray.direction);
  if (t < 0) return std::nullopt;
  return ray.origin + ray.direction * t;
}

bool EasyMath::CheckPointsInLine(engine::Vector3 point0, engine::Vector3 point1, engine::Vector3 point2) {
  const engine::Vector3 a = point0 - point1;
  const engine::Vector3 b = point2 - point1;
  if (b.x != 0 && b.y != 0 && b.z != 0) {
    // Parallel vectors have equal ratios a.x/b.x, a.y/b.y and a.z/b.z. Multiplying each by b.x *
    // b.y * b.z avoids the divisions: a = (2, 4, 6) and b = (1, 2, 3) give 12 three times.
    const float A = a.x * b.y * b.z;
    const float B = b.x * a.y * b.z;
    const float C = b.y * (b.x * a.z);
    return A == B && A == C;
  }
  // With a zero component the products above vanish for any points: test the cross
  // product instead, against the rounding of the lengths involved.
  const float cross = engine::Vector3::Cross(a, b).Magnitude();
  // Scaling by both lengths makes this a limit on the sine of the angle, whatever the distances.
  // If a or b is zero, both sides are 0 and the test passes.
  return cross <= 1e-6f * a.Magnitude() * b.Magnitude();
}

float EasyMath::GetVectorAngle(engine::Vector3 from_, engine::Vector3 to_) {
  const float lengths = from_.Magnitude() * to_.Magnitude();
  float angle = 0;
  if (lengths > 1e-15f) {
    // Rounding can carry the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(from_, to_) / lengths, -1.0f, 1.0f);
    angle = std::acos(cosine) * engine::kRad2Deg;
  }
  // acos covers only 0 to 180; the sign of the cross product's z picks the side. From +x, +y gives
  // 90 and -y gives 270. A zero z takes the second branch, so equal directions, and vectors too
  // short to measure, give 360.
  return engine::Vector3::Cross(from_, to_).z > 0 ? angle : 360.0f - angle;
}

float EasyMath::GetVector2Angle(engine::Vector2 from_, engine::Vector2 to_) {
  // Also keeps 0 / 0 away from two equal points. A vertical pair divides by zero, giving infinity,
  // and atan turns that into 90. The result lies between 0 and 90 whichever way the line slopes.
  if (from_.y == to_.y) return 0;
  const float dx = std::fabs(to_.x - from_.x);
  const float dy = std::fabs(to_.y - from_.y);
  return std::atan(dy / dx) * engine::kRad2Deg;
}

// Depth follows height: (3, 5, 9) becomes (3, 5, 5), and the incoming z is dropped.
engine::Vector3 EasyMath::TurnVector3For2DGame(engine::Vector3 v3) { return {v3.x, v3.y, v3.y}; }

// No root is taken, so compare the result with a squared limit.
float EasyMath::GetVectorSqrMagnitude(engine::Vector3 v1, engine::Vector3 v2) { return (v1 - v2).SqrMagnitude(); }

// Tests each axis on its own, a box rather than a sphere: a gap of 0.009 on all three axes passes
// although the points are about 0.016 apart.
bool EasyMath::IsApproximateVector3(engine::Vector3 v1, engine::Vector3 v2) {
  const engine::Vector3 d = v1 - v2;
  return std::fabs(d.x) <= 0.01f && std::fabs(d.y) <= 0.01f && std::fabs(d.z) <= 0.01f;
}

float EasyMath::TwoPointDistanceSquare(engine::Vector2 p1, engine::Vector2 p2) {
  const float dx = p1.x - p2.x;
  const float dy = p1.y - p2.y;
  return dx * dx + dy * dy;
}
