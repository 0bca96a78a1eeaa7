/*
 * Moves a point by easing two channels, horizontal and vertical, kept as full vectors with the
 * other parts zero, so that adding them gives the position. Each step may refresh the target, then
 * advances the clock and blends both channels at the same normalised time. UpdateScale reads that
 * time afterwards, so it follows the last accepted step.
 */
#include "frame/math/complex_curve.h"

#include <algorithm>

namespace {
engine::Vector3 Horizontal(engine::Vector3 v) { return {v.x, 0, v.z}; }
engine::Vector3 Vertical(engine::Vector3 v) { return {0, v.y, 0}; }
}  // namespace

EasyMath::ComplexCurve::ComplexCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     iTweenType curveTypeXZ, iTweenType curveTypeY, TargetSource setTagPos)
    : startPos_XZ_(Horizontal(startPos)),
      startPos_Y_(Vertical(startPos)),
      endPos_XZ_(Horizontal(targetPos)),
      endPos_Y_(Vertical(targetPos)),
      iTweenTypeY_(curveTypeY),
      iTweenTypeXZ_(curveTypeXZ),
      totalCurveTime_(totalCurveTime),
      setTagPos_(std::move(setTagPos)) {}

std::optional<engine::Vector3> EasyMath::ComplexCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (setTagPos_) {
    // An empty answer keeps the last target.
    if (const std::optional<engine::Vector3> target = setTagPos_()) ResetTargetVector(*target);
  }
  if (!(totalCurveTime_ > elapsedTime_ + deltaTime)) return std::nullopt;
  elapsedTime_ += deltaTime;
  const float n = elapsedTime_ / totalCurveTime_;
  normalizedTime_ = n;
  curXZPos = iTweenTypeXZ_ == iTweenType::DEFAULT ? startPos_XZ_
                                                   : CaculateByCurve(startPos_XZ_, endPos_XZ_, iTweenTypeXZ_, n);
  curYPos = iTweenTypeY_ == iTweenType::DEFAULT ? startPos_Y_
                                                 : CaculateByCurve(startPos_Y_, endPos_Y_, iTweenTypeY_, n);
  return curXZPos + curYPos;
}

engine::Vector3 EasyMath::ComplexCurve::CaculateByCurve(engine::Vector3 startPos, engine::Vector3 endPos,
                                                        iTweenType curveType, float value) const {
  if (curveType == iTweenType::rolling) {
    // Cubing the progress makes the approach start slowly: 0.5 becomes 0.125.
    return endPos + EasyMath::rollingY(endPos - startPos, value * value * value, specialVar_);
  }
  const float w = std::clamp(SwitchiTweenCurve(curveType, value), 0.0f, 1.0f);
  return startPos + (endPos - startPos) * w;
}

float EasyMath::ComplexCurve::SwitchiTweenCurve(iTweenType type, float n) {
  switch (type) {
    case iTweenType::linear:
      return EasyMath::linear(0, 1, n);
    case iTweenType::easeOutBounce:
      // The factor brings the bounce to its full time at n of about 0.77; the caller's clamp holds
      // the rest within 0..1.
      return EasyMath::easeOutBounce(0, 1, 1.3f * n);
    case iTweenType::easeOutQuad:
      return n * (2 - n);
    case iTweenType::easeInQuad:
      return n * n;
    case iTweenType::easeOutQuart: {
      const float u = n - 1;
      return 1 - u * u * u * u;
    }
    default:
      return n;
  }
}

float EasyMath::ComplexCurve::UpdateScale() const {
  return startScale_ + (tagScale_ - startScale_) * std::clamp(normalizedTime_, 0.0f, 1.0f);
}

// The start and the clock stay, so a change in mid-flight moves the point with the next step: at
// linear progress 0.5, a target shifted by 10 shifts it by 5.
void EasyMath::ComplexCurve::ResetTargetVector(engine::Vector3 targetPos) {
  endPos_XZ_ = Horizontal(targetPos);
  endPos_Y_ = Vertical(targetPos);
}

// The target scale comes first, the start second.
void EasyMath::ComplexCurve::ResetScale(float tagetSclae, float startScale) {
  startScale_ = startScale;
  tagScale_ = tagetSclae;
}
