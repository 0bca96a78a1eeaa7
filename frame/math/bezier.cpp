/*
 * Evaluates Bézier curves as sums of weighted control points. For n + 1 points InterpolationPos
 * builds each weight from a whole-number coefficient by C and a power term by
 * BinomialNormalizeExpansion, and adds up in 3D for both point types. The three-point form writes
 * its cubic weights out instead and uses none of this.
 */
#include "frame/math/bezier.h"

#include <cmath>
#include <stdexcept>

std::uint32_t EasyMath::Factorial::CalculateFactorial(std::uint32_t num) {
  std::uint32_t product = 1;
  // The test for 0 ends the loop when num is the largest 32-bit value and ++i wraps. 12! is the
  // last factorial that fits.
  for (std::uint32_t i = 2; i <= num && i != 0; ++i) product *= i;
  return product;
}

std::uint32_t EasyMath::Factorial::CalculateFactorialRange(std::uint32_t n, std::uint32_t k) {
  std::uint32_t product = 1;
  for (std::uint32_t i = n; i > k; --i) product *= i;
  return product;
}

std::uint32_t EasyMath::Binomial::C(std::uint32_t n, std::uint32_t k) {
  if (n == 0) return 1;
  if (k > n) return 0;
  // Cancelling one factorial keeps the products small: C(6, 2) takes a = 4 and gives 30 / 2 = 15.
  const std::uint32_t a = n / 2 > k ? n - k : k;
  const std::uint32_t numerator = Factorial::CalculateFactorialRange(n, a);
  const std::uint32_t denominator = Factorial::CalculateFactorial(n - a);
  return denominator == 0 ? 0 : numerator / denominator;
}

float EasyMath::Binomial::BinomialNormalizeExpansion(float t, std::uint32_t n, std::uint32_t k) {
  if (t > 1 || t < 0 || std::isnan(t) || k > n) return -1;
  if (k == n) return std::pow(t, static_cast<float>(n));
  return std::pow(t, static_cast<float>(k)) * std::pow(1 - t, static_cast<float>(n - k));
}

EasyMath::UnlimitedPointBezier::UnlimitedPointBezier(std::shared_ptr<std::vector<engine::Vector2>> points)
    : pointType(PointType::PointVec2) {
  // A null list leaves the empty default in place, so evaluation throws instead of dereferencing
  // null.
  if (points) pointListVec2 = std::move(points);
}

EasyMath::UnlimitedPointBezier::UnlimitedPointBezier(std::shared_ptr<std::vector<engine::Vector3>> points)
    : pointType(PointType::PointVec3) {
  if (points) pointListVec3 = std::move(points);
}

std::variant<engine::Vector2, engine::Vector3> EasyMath::UnlimitedPointBezier::InterpolationPos(
    float interpolation) const {
  const std::size_t count = pointType == PointType::PointVec2 ? pointListVec2->size() : pointListVec3->size();
  if (count == 0) throw std::out_of_range("a Bézier curve needs at least one point");
  const auto n = static_cast<std::uint32_t>(count - 1);
  engine::Vector3 sum{};
  for (std::uint32_t i = 0; i <= n; ++i) {
    // The interpolation must lie in 0..1, as the -1 given outside it would be used as a weight.
    const float weight = static_cast<float>(Binomial::C(n, i)) * Binomial::BinomialNormalizeExpansion(interpolation, n, i);
    if (pointType == PointType::PointVec2) {
      const engine::Vector2 p = pointListVec2->at(i);
      sum += engine::Vector3{p.x, p.y, 0} * weight;
    } else {
      sum += pointListVec3->at(i) * weight;
    }
  }
  if (pointType == PointType::PointVec2) return engine::Vector2{sum.x, sum.y};
  return sum;
}

engine::Vector2 EasyMath::ThreePointBezierVec2::GetPointWithNormalizedInterpolation(engine::Vector2 point1,
                                                                                    engine::Vector2 point2,
                                                                                    engine::Vector2 point3,
                                                                                    float interpolation) {
  float t = interpolation;
  if (t > 1) t = 1;
  if (t <= 0) t = 0;
  const float u = 1 - t;
  // The start point's term is left out because it is zero. At t = 0.5 the weights are 0.375, 0.375
  // and 0.125.
  return point1 * (3 * t * u * u) + point2 * (3 * t * t * u) + point3 * (t * t * t);
}
