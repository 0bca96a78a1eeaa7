#pragma once
// The base library's maths: easing equations from a start to an end value, a punch curve,
// the rolling swing, little-endian byte readers, screen directions, ray distances, angles
// and the depth rule of the 2D view. The curve classes nested here have headers of their
// own beside this one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/physics/ray.h"

class EasyMath {
 public:
  // Easing equations: `value` is the progress, 0 at start and 1 at end. Only linear and
  // spring clamp it; the others extrapolate.
  static float linear(float start, float end, float value);
  static float clerp(float start, float end, float value);
  static float spring(float start, float end, float value);
  static float easeInQuad(float start, float end, float value);
  static float easeOutQuad(float start, float end, float value);
  static float easeInOutQuad(float start, float end, float value);
  static float easeInCubic(float start, float end, float value);
  static float easeOutCubic(float start, float end, float value);
  static float easeInOutCubic(float start, float end, float value);
  static float easeInQuart(float start, float end, float value);
  static float easeOutQuart(float start, float end, float value);
  static float easeInOutQuart(float start, float end, float value);
  static float easeInQuint(float start, float end, float value);
  static float easeOutQuint(float start, float end, float value);
  static float easeInOutQuint(float start, float end, float value);
  static float easeInSine(float start, float end, float value);
  static float easeOutSine(float start, float end, float value);
  static float easeInOutSine(float start, float end, float value);
  static float easeInExpo(float start, float end, float value);
  static float easeOutExpo(float start, float end, float value);
  static float easeInOutExpo(float start, float end, float value);
  static float easeInCirc(float start, float end, float value);
  static float easeOutCirc(float start, float end, float value);
  static float easeInOutCirc(float start, float end, float value);
  static float easeInBounce(float start, float end, float value);
  static float easeOutBounce(float start, float end, float value);
  static float easeInOutBounce(float start, float end, float value);
  static float easeInBack(float start, float end, float value);
  static float easeOutBack(float start, float end, float value);
  static float easeInOutBack(float start, float end, float value);
  static float easeInElastic(float start, float end, float value);
  static float easeOutElastic(float start, float end, float value);
  static float easeInOutElastic(float start, float end, float value);
  static float punch(float amplitude, float value);

  // -dir shrinking to zero while it turns by 270 degrees times `value` about the vertical
  // axis (one way for rollDir 1, the other way otherwise). Uses a shared scratch rotation:
  // main thread only.
  static engine::Vector3 rollingY(engine::Vector3 dir, float value, int rollDir);

  // Little-endian; a byte past the end reads as 0, no data as 0.
  static std::uint16_t BytesToUInt16(const std::vector<std::uint8_t>* data, int startPos);
  static std::uint32_t BytesToUInt32(const std::vector<std::uint8_t>* data, int startPos);
  // 1 below 2, else the smallest power of two at least `value`; 2^31 is the largest
  // answer (for everything from 2^30 + 1 up).
  static std::uint32_t NextPowerOf2(std::uint32_t value);
  // "[ff8800]Hi[-]"
  static std::string DecodeUInt32ToString(std::string_view str, std::uint32_t colorValue);

  // The unit direction between the two points' viewport positions; (0, 1) without a main
  // camera, and also when both land on the same viewport point.
  static engine::Vector2 WorldPosToScreenDegree(engine::Vector3 worldStartPos, engine::Vector3 worldTargetPos);
  // The same with each viewport coordinate first held within 0.2 to 0.8.
  static engine::Vector2 WorldPosToScreenDegree_Limited(engine::Vector3 worldStartPos,
                                                        engine::Vector3 worldTargetPos);

  static float UnilateralCloseTo(float standard, float v);
  // The first of the nearest points to the ray; the ray's origin and an untouched
  // `minDistance` for no list, the largest float for an empty one.
  static engine::Vector3 GetNearestNodeFromRay(const std::vector<engine::Vector3>* points, const engine::Ray& ray,
                                               float& minDistance);
  static float Distance(engine::Vector3 pointPos, const engine::Ray& ray);
  static std::optional<engine::Vector3> CrossPoint(engine::Vector3 pointPos, const engine::Ray& ray);
  // Whether the three points lie on one straight line (within float rounding). Two equal
  // points always do.
  static bool CheckPointsInLine(engine::Vector3 point0, engine::Vector3 point1, engine::Vector3 point2);

  static float GetVectorAngle(engine::Vector3 from_, engine::Vector3 to_);
  static float GetVector2Angle(engine::Vector2 from_, engine::Vector2 to_);
  static engine::Vector3 TurnVector3For2DGame(engine::Vector3 v3);
  static float GetVectorSqrMagnitude(engine::Vector3 v1, engine::Vector3 v2);
  static bool IsApproximateVector3(engine::Vector3 v1, engine::Vector3 v2);
  static float TwoPointDistanceSquare(engine::Vector2 p1, engine::Vector2 p2);

  // Curve classes (each in its own header).
  class Factorial;
  class Binomial;
  class UnlimitedPointBezier;
  class ThreePointBezierVec2;
  class ConstCurve;
  class Straightline;
  class SerpentineCurve;
  class UVNAxisCurve;
  class UVNAxisCurve_Accelerate;
  class UVNAxisCurve_Cyclone;
  class UVNAxisCurve_Rainbow;
  class UVNAxisCurve_Serpentine;
  class PreSettingAnimeCurve;
  class PreSettingAnimeCurveUpgrade;
  class PreSettingAnimeCurve_UP;
  class ScaleableAnimeCurve;
  class ComplexCurve;

 private:
  static engine::Quaternion rotateQuaternion;
};
