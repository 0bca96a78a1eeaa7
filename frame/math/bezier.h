#pragma once
// Factorials, binomial coefficients and Bézier curves. The integer maths is unsigned
// 32-bit and wraps on overflow, as the curves built on it expect.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "frame/math/easy_math.h"

class EasyMath::Factorial {
 public:
  static std::uint32_t CalculateFactorial(std::uint32_t num);
  // n (n - 1) ... (k + 1); 1 when n <= k.
  static std::uint32_t CalculateFactorialRange(std::uint32_t n, std::uint32_t k);
};

class EasyMath::Binomial {
 public:
  // 1 for n = 0 whatever k is, 0 for k > n; a denominator wrapped to 0 gives 0.
  static std::uint32_t C(std::uint32_t n, std::uint32_t k);
  // t^k (1 - t)^(n - k); -1 when t lies outside 0..1, is not a number, or k > n.
  static float BinomialNormalizeExpansion(float t, std::uint32_t n, std::uint32_t k);
};

// A Bézier curve through any number of control points, 2D or 3D. The list is shared
// with the caller: later changes to it change the curve.
class EasyMath::UnlimitedPointBezier {
 public:
  enum class PointType { PointVec2 = 0, PointVec3 = 1 };

  explicit UnlimitedPointBezier(std::shared_ptr<std::vector<engine::Vector2>> points);
  explicit UnlimitedPointBezier(std::shared_ptr<std::vector<engine::Vector3>> points);

  // Throws std::out_of_range for an empty list.
  std::variant<engine::Vector2, engine::Vector3> InterpolationPos(float interpolation) const;

  PointType pointType = PointType::PointVec2;
  std::shared_ptr<std::vector<engine::Vector2>> pointListVec2 = std::make_shared<std::vector<engine::Vector2>>();
  std::shared_ptr<std::vector<engine::Vector3>> pointListVec3 = std::make_shared<std::vector<engine::Vector3>>();
};

// Cubic arcs in the plane that leave the origin (its first control point).
class EasyMath::ThreePointBezierVec2 {
 public:
  static constexpr engine::Vector2 mc_startPoint{0, 0};
  static constexpr engine::Vector2 mc_directUp{0, 50};
  static constexpr engine::Vector2 mc_directRight{100, 0};
  static constexpr engine::Vector2 mc_directDown{0, -50};
  static constexpr engine::Vector2 mc_directLeft{-100, 0};

  // t held to 0..1: 3t(1-t)^2 p1 + 3t^2(1-t) p2 + t^3 p3.
  static engine::Vector2 GetPointWithNormalizedInterpolation(engine::Vector2 point1, engine::Vector2 point2,
                                                             engine::Vector2 point3, float interpolation);

  template <int P1x, int P1y, int P2x, int P2y, int P3x, int P3y>
  struct FixedArc {
    static constexpr engine::Vector2 point1{P1x, P1y};
    static constexpr engine::Vector2 point2{P2x, P2y};
    static constexpr engine::Vector2 point3{P3x, P3y};
    static engine::Vector2 InterpolationPos(float interpolation) {
      return GetPointWithNormalizedInterpolation(point1, point2, point3, interpolation);
    }
  };
  // Straight arcs: up ends four steps up, the others three steps out.
  using CurveUp = FixedArc<0, 50, 0, 100, 0, 200>;
  using CurveDown = FixedArc<0, -50, 0, -100, 0, -150>;
  using CurveLeft = FixedArc<-100, 0, -200, 0, -300, 0>;
  using CurveRight = FixedArc<100, 0, 200, 0, 300, 0>;
  // Diagonal arcs: one step sideways, then three up or down.
  using CurveLeftDown = FixedArc<-100, 0, -100, -50, -100, -150>;
  using CurveLeftUp = FixedArc<-100, 0, -100, 50, -100, 150>;
  using CurveRightDown = FixedArc<100, 0, 100, -50, 100, -150>;
  using CurveRightUp = FixedArc<100, 0, 100, 50, 100, 150>;

  class CurveFree {
   public:
    CurveFree(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3) : point1(p1), point2(p2), point3(p3) {}
    engine::Vector2 InterpolationPos(float interpolation) const {
      return GetPointWithNormalizedInterpolation(point1, point2, point3, interpolation);
    }
    engine::Vector2 point1, point2, point3;
  };
};
