/*
 * Moves a point along a curved path, for most variants in a frame that faces along targetVector_.
 * Construction runs ConstCurve first; InitAxis then places one scratch object shared by the whole
 * family, and ResetTargetVector turns it and copies its pose into the curve's own localToWorld_.
 * Each time step passes through StepTime to the virtual UpdateCurvePosByNormalizedTime, which the
 * variants replace. The plain, swinging and weaving forms add an offset to a forward distance of
 * zDistance_ * t * t, while the speeding-up and rainbow forms work on world axes.
 */
#include "frame/math/uvn_axis_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up) {
  const engine::Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0) return engine::Quaternion::Identity();
  engine::Vector3 r = engine::Vector3::Cross(up, f);
  // With forward along up the cross product vanishes and cannot be normalised. World x serves
  // because the caller below passes world y as up, to which x is perpendicular.
  r = r.SqrMagnitude() < 1e-12f ? engine::Vector3{1, 0, 0} : r.Normalized();
  const engine::Vector3 u = engine::Vector3::Cross(f, r);
  // Columns r, u, f of the rotation matrix to a unit quaternion.
  const float trace = r.x + u.y + f.z;
  engine::Quaternion q;
  // Each branch divides by four times one quaternion component, picked so that it is not near 0.
  // Facing +x gives trace 1 and (0, 0.707, 0, 0.707), a 90 degree turn about y. Facing -z gives
  // trace -1 and w = 0, which this branch could not divide by; the u.y branch gives (0, 1, 0, 0).
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q;
}

EasyMath::UVNAxisCurve::UVNAxisCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float rotation)
    : ConstCurve(totalCurveTime, startPos, targetPos, rotation) {
  // A virtual call made during construction stays in the class being built, so this reaches
  // UVNAxisCurve's own ResetTargetVector.
  InitAxis(startPos, targetPos);
}

EasyMath::UVNAxisCurve::UVNAxisCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float rotation, float missileArcSize_x, float missileArcSize_y,
                                     float missileArcSize_z)
    : ConstCurve(totalCurveTime, startPos, targetPos, rotation, missileArcSize_x, missileArcSize_y, missileArcSize_z) {
  InitAxis(startPos, targetPos);
}

// Only looks the object up; InitAxis is what creates it.
engine::GameObject* EasyMath::UVNAxisCurve::Axis() { return ms_UVN_Axis.get(); }

void EasyMath::UVNAxisCurve::InitAxis(engine::Vector3 startPos, engine::Vector3 targetPos) {
  if (!ms_UVN_Axis) {
    engine::GameObject* axis = engine::World::CreateObject("LocalAxisTrans");
    engine::World::DontDestroyOnLoad(axis);
    axis->setHiddenFromHierarchy(true);
    ms_UVN_Axis = axis->handle();
  }
  // The position must be set before ResetTargetVector, which copies it into localToWorld_ as the
  // frame's origin.
  ms_UVN_Axis->transform().setPosition(startPos);
  ResetTargetVector(targetPos);
}

void EasyMath::UVNAxisCurve::ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos) {
  // Goes first, because the rotation and length below are read from targetVector_.
  ConstCurve::ResetTargetVector(targetPos, startPos);
  if (engine::GameObject* axis = ms_UVN_Axis.get()) {
    axis->transform().setRotation(LookRotation(targetVector_, {0, 1, 0}));
    // A copy, so that the next curve to move or turn the shared object leaves this one's path
    // alone.
    localToWorld_ = {axis->transform().position(), axis->transform().rotation()};
  }
  zDistance_ = targetVector_.Magnitude();
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  // normalizedTime_ is read only after StepTime has accepted the step; otherwise there is no
  // position.
  return UpdateCurvePosByNormalizedTime(normalizedTime_);
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  // The square makes the flight start slowly: with zDistance_ 10 the point is 2.5 along at t = 0.5
  // and 10 at t = 1.
  return localToWorld_.MultiplyPoint(EvaluateCurve(t) + engine::Vector3{0, 0, zDistance_ * t * t});
}

// Skips the local frame and any variant's override; the rainbow arc uses it.
std::optional<engine::Vector3> EasyMath::UVNAxisCurve::BaseUpdateCurvePosByNormalizedTime(float t) {
  return ConstCurve::UpdateCurvePosByNormalizedTime(t);
}

// --- speeding up --------------------------------------------------------------------

EasyMath::UVNAxisCurve_Accelerate::UVNAxisCurve_Accelerate(float totalCurveTime, engine::Vector3 startPos,
                                                           engine::Vector3 targetPos, float rotation)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, rotation) {
  evaluateTime_ = ms_preCurveTime + 0.05f;
  // Needs arcScale_ and the arc sizes, so it can only run once the base constructors are done.
  ResetCurve(rotation);
}

// Builds the sideways and upward arcs, whose two parts meet at their peak at ms_preCurveTime.
// rotation is in radians. X keeps its sign and may bend to either side, while fabs keeps Y from
// dipping below the line. The Z curves are left as they were.
void EasyMath::UVNAxisCurve_Accelerate::ResetCurve(float rotation) {
  const float peakX = std::cos(rotation) * arcScale_ * missileArcSize_x_;
  const float peakY = std::fabs(std::sin(rotation) * arcScale_ * missileArcSize_y_);
  preCurveX_ = engine::AnimationCurve::Flat(0, 0, ms_preCurveTime, peakX);
  rearCurveX_ = engine::AnimationCurve::Linear(ms_preCurveTime, peakX, 1, 0);
  preCurveY_ = engine::AnimationCurve::Flat(0, 0, ms_preCurveTime, peakY);
  rearCurveY_ = engine::AnimationCurve::Linear(ms_preCurveTime, peakY, 1, 0);
}

engine::Vector3 EasyMath::UVNAxisCurve_Accelerate::EvaluateCurve(float t) const {
  if (t >= 0 && t <= ms_preCurveTime) {
    return {preCurveX_->Evaluate(t), preCurveY_->Evaluate(t), preCurveZ_->Evaluate(t)};
  }
  if (t > ms_preCurveTime && t < 1) {
    return {rearCurveX_->Evaluate(t), rearCurveY_->Evaluate(t), rearCurveZ_->Evaluate(t)};
  }
  // At t = 1 neither range matches, so the offset is zero and the path ends on the straight line.
  return {};
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve_Accelerate::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  // Past evaluateTime_ the progress runs three times as fast. With 0.35, t = 0.5 becomes 0.5 + 2 *
  // 0.15 = 0.8, and 1 is reached at about t = 0.57; from there the point stays at the end.
  const float late = t <= evaluateTime_ ? t : std::min(t + 2 * (t - evaluateTime_), 1.0f);
  return EvaluateCurve(late) + targetVector_ * late + startPos_;
}

// --- swinging -----------------------------------------------------------------------

EasyMath::UVNAxisCurve_Cyclone::UVNAxisCurve_Cyclone(float totalCurveTime, engine::Vector3 startPos,
                                                     engine::Vector3 targetPos)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, 0, ms_xValue, ms_yValue, 0) {
  ResetCurves();
}

// Each sweep runs from -a through 0 to a, and likewise for b. Only the constructor calls this, so
// a changed ms_xValue or ms_yValue does not rebuild the curves of existing objects.
void EasyMath::UVNAxisCurve_Cyclone::ResetCurves() {
  const float a = arcScale_ * ms_xValue;
  const float b = arcScale_ * ms_yValue;
  preCurveX_ = engine::AnimationCurve::Flat(0, -a, 0.5f, 0);
  rearCurveX_ = engine::AnimationCurve::Flat(0.5f, 0, 1, a);
  preCurveY_ = engine::AnimationCurve::Flat(0, -b, 0.5f, 0);
  rearCurveY_ = engine::AnimationCurve::Flat(0.5f, 0, 1, b);
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve_Cyclone::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  // One sweep for every 3 units of distance: with zDistance_ 12 there are four, and t = 0.6 gives
  // 2.4, so u = 0.4.
  const float u = std::fmod(zDistance_ / 3 * t, 1.0f);
  // The factor 1 - t shrinks the swing to nothing, so at t = 1 only the forward distance is left,
  // wherever u stands.
  return localToWorld_.MultiplyPoint(EvaluateCurve(u) * (1 - t) + engine::Vector3{0, 0, zDistance_ * t * t});
}

// --- one tall arc -------------------------------------------------------------------

EasyMath::UVNAxisCurve_Rainbow::UVNAxisCurve_Rainbow(float totalCurveTime, engine::Vector3 startPos,
                                                     engine::Vector3 targetPos, float rotation)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, rotation) {
  MeasureArcScale();
  ms_preCurveNormalizedTime = 0.7f;
  ms_rearCurveNormalizedTime = 0.3f;
  // rotation sets the height alone: pi / 2 with arcScale_ 1 gives 5, and 0 gives a flat path. Both
  // X curves run from 0 to 0, so there is no sideways bend.
  const float height = std::fabs(std::sin(rotation) * arcScale_ * 5);
  // The 0.7 in these keys has to match ms_preCurveNormalizedTime, set just above.
  preCurveX_ = engine::AnimationCurve::Flat(0, 0, 0.7f, 0);
  rearCurveX_ = engine::AnimationCurve::Flat(0.7f, 0, 1, 0);
  preCurveY_ = engine::AnimationCurve::Flat(0, 0, 0.7f, height);
  rearCurveY_ = engine::AnimationCurve::Flat(0.7f, height, 1, 0);
  preCurveZ_ = engine::AnimationCurve::Flat(0, 0, 0.7f, 0);
  rearCurveZ_ = engine::AnimationCurve::Flat(0.7f, 0, 1, 0.1f);
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve_Rainbow::UpdateCurvePosByNormalizedTime(float t) {
  // Replaces the inherited placement, so localToWorld_ and zDistance_ play no part in this arc.
  return BaseUpdateCurvePosByNormalizedTime(t);
}

// --- weaving ------------------------------------------------------------------------

EasyMath::UVNAxisCurve_Serpentine::UVNAxisCurve_Serpentine(float totalCurveTime, engine::Vector3 startPos,
                                                           engine::Vector3 targetPos)
    : UVNAxisCurve(totalCurveTime, startPos, targetPos, 0, ms_xValue, 0, 0) {}

engine::Vector3 EasyMath::UVNAxisCurve_Serpentine::AdjustXPos(engine::Vector3 offsetPos) const {
  // Shifts sideways by half the arc size, which is -1.5 for arcScale_ 1. ms_xValue is read on each
  // call, so changing it also moves curves already in flight.
  return {offsetPos.x + arcScale_ * ms_xValue * -0.5f, offsetPos.y, offsetPos.z};
}

std::optional<engine::Vector3> EasyMath::UVNAxisCurve_Serpentine::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  const float u = std::fmod(zDistance_ / 3 * t, 1.0f);
  // The shift is applied before the fade, so it shrinks along with the weave and both are gone at
  // t = 1.
  return localToWorld_.MultiplyPoint(AdjustXPos(EvaluateCurve(u)) * (1 - t) +
                                      engine::Vector3{0, 0, zDistance_ * t * t});
}
