/*
 * Places a point on a flight as the sum of start, straight progress and an arc offset read from
 * per-axis curves. Construction fixes the start, then the target vector, then the arc, which is
 * measured from that vector. Delta steps go through a shared clock and normalised ones leave it
 * alone; Straightline overrides both and uses no clock, while SerpentineCurve reuses the x arc as
 * a height wave.
 */
#include "frame/math/const_curve.h"

#include <algorithm>
#include <cmath>

EasyMath::ConstCurve::ConstCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                 float rotation, std::optional<float> missileArcSize_x,
                                 std::optional<float> missileArcSize_y, std::optional<float> missileArcSize_z)
    : totalCurveTime_(totalCurveTime), startPos_(startPos) {
  // A derived curve's own target reset runs again in its own constructor, once its parts
  // exist; here the family's version sets the vector the arc is measured from.
  ConstCurve::ResetTargetVector(targetPos);
  if (missileArcSize_x) missileArcSize_x_ = *missileArcSize_x;
  if (missileArcSize_y) missileArcSize_y_ = *missileArcSize_y;
  if (missileArcSize_z) missileArcSize_z_ = *missileArcSize_z;
  ConstCurve::InitCurves(rotation, missileArcSize_x_, missileArcSize_y_, missileArcSize_z_);
}

void EasyMath::ConstCurve::MeasureArcScale() {
  // Grows with the square of the length: with 64, a flight of 4 units gets 16 / 64 = 0.25 of the
  // arc, one of 8 or more all of it.
  arcScale_ = std::min(targetVector_.SqrMagnitude() / comparisonDis_, 1.0f);
}

void EasyMath::ConstCurve::InitCurves(float rotation, float ax, float ay, float az) {
  MeasureArcScale();
  const float c = std::cos(rotation);
  const float s = std::sin(rotation);
  const float peakX = c * arcScale_ * ax;
  // The angle, in radians, shares the arc between x and y: 0 puts it on x, a quarter turn on y.
  // The absolute value keeps the y offset from going negative, while x keeps its sign.
  const float peakY = std::fabs(s * arcScale_ * ay);
  const float peakZ = arcScale_ * az;
  // The split is built into the key times, and EvaluateCurve reads the shared values afresh, so
  // changing them needs the curves rebuilt.
  const float p = ms_preCurveNormalizedTime;
  const float end = p + ms_rearCurveNormalizedTime;
  preCurveX_ = engine::AnimationCurve::Flat(0, 0, p, peakX);
  rearCurveX_ = engine::AnimationCurve::Flat(p, peakX, end, 0);
  preCurveY_ = engine::AnimationCurve::Flat(0, 0, p, peakY);
  rearCurveY_ = engine::AnimationCurve::Flat(p, peakY, end, 0);
  preCurveZ_ = engine::AnimationCurve::Flat(0, 0, p, peakZ);
  rearCurveZ_ = engine::AnimationCurve::Flat(p, peakZ, end, 0);
}

// The second argument is ignored here; Straightline's override takes it.
void EasyMath::ConstCurve::ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3>) {
  targetVector_ = targetPos - startPos_;
}

engine::Vector3 EasyMath::ConstCurve::EvaluateCurve(float t) const {
  const float p = ms_preCurveNormalizedTime;
  const float end = p + ms_rearCurveNormalizedTime;
  if (t >= 0 && t <= p) return {preCurveX_->Evaluate(t), preCurveY_->Evaluate(t), preCurveZ_->Evaluate(t)};
  if (t > p && t <= end) return {rearCurveX_->Evaluate(t), rearCurveY_->Evaluate(t), rearCurveZ_->Evaluate(t)};
  return {};
}

bool EasyMath::ConstCurve::StepTime(float deltaTime) {
  if (!(totalCurveTime_ > elapsedTime_ + deltaTime)) return false;
  elapsedTime_ += deltaTime;
  normalizedTime_ = elapsedTime_ / totalCurveTime_;
  return true;
}

std::optional<engine::Vector3> EasyMath::ConstCurve::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  return EvaluateCurve(t) + targetVector_ * t + startPos_;
}

std::optional<engine::Vector3> EasyMath::ConstCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return EvaluateCurve(normalizedTime_) + targetVector_ * normalizedTime_ + startPos_;
}

void EasyMath::ConstCurve::Clear() {
  preCurveX_.reset();
  rearCurveX_.reset();
  preCurveY_.reset();
  rearCurveY_.reset();
  preCurveZ_.reset();
  rearCurveZ_.reset();
}

EasyMath::Straightline::Straightline(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float speed)
    : ConstCurve(totalCurveTime, startPos, targetPos, 0, 0.0f, 0.0f) {
  speed_ = speed;
}

void EasyMath::Straightline::ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos) {
  if (startPos) startPos_ = *startPos;
  targetVector_ = targetPos - startPos_;
}

std::optional<engine::Vector3> EasyMath::Straightline::UpdateCurvePosByDeltaTime(float deltaTime) {
  const float length = targetVector_.Magnitude();
  const engine::Vector3 direction = length <= 0.00001f ? engine::Vector3{} : targetVector_ / length;
  // startPos_ does not move, so steps do not add up: at speed 10, a deltaTime of 0.1 gives 1 unit
  // from the start on each call. To advance, pass the new start to ResetTargetVector.
  return startPos_ + direction * deltaTime * speed_;
}

std::optional<engine::Vector3> EasyMath::Straightline::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  return startPos_ + targetVector_ * t;
}

// Angle 0 puts the whole size of 3 on x, the one curve the wave reads.
EasyMath::SerpentineCurve::SerpentineCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos)
    : ConstCurve(totalCurveTime, startPos, targetPos, 0, 3.0f, 0.0f) {}

std::optional<engine::Vector3> EasyMath::SerpentineCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return UpdateCurvePosByNormalizedTime(normalizedTime_);
}

std::optional<engine::Vector3> EasyMath::SerpentineCurve::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  // The distance flown, in quarters, picks the place in the wave: a 16-unit flight has u = 0.5,
  // the peak, at t = 0.125, and 0 again at t = 0.25.
  const float u = std::fmod(targetVector_.Magnitude() * 0.25f * t, 1.0f);
  const float w = EvaluateCurve(u).x;
  return engine::Vector3{0, w, 0} + targetVector_ * t + startPos_;
}
