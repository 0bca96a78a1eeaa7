/*
 * Turns elapsed time into positions, alpha and scale by reading eased two-key curves laid end to
 * end. A constructor sets lengths and time shares first and builds the curves last, since their
 * keys are fixed from those values. A delta step advances a clock, divides it by the duration and
 * reads the piece covering the result. The pop-up variants change only the path's layout, while
 * the 3D curve works in a unit space stretched to the target on output.
 */
#include "frame/math/anime_curves.h"

#include <cmath>
#include <memory>
#include <variant>

#include "frame/math/bezier.h"

using engine::AnimationCurve;

// The two pieces must meet: 1 swells to 3 by time 0.1, then 3 shrinks to 1.2 at 0.6. Moving the
// joint in one alone makes the scale jump.
const AnimationCurve EasyMath::PreSettingAnimeCurve::ms_preScaleCurve = AnimationCurve::Flat(0, 1, 0.1f, 3);
const AnimationCurve EasyMath::PreSettingAnimeCurve::ms_scaleCurve = AnimationCurve::Flat(0.1f, 3, 0.6f, 1.2f);

EasyMath::PreSettingAnimeCurve::PreSettingAnimeCurve(float totalCurveTime, float rotation, float epsilonScaleY,
                                                     float epsilonScaleX)
    : totalCurveTime_(totalCurveTime), epsilonScale_Y_(epsilonScaleY), epsilonScale_X_(epsilonScaleX) {
  PreSettingAnimeCurve::InitCurves(rotation);
}

// The optional position curves are still empty here and UpdatePos dereferences them, so a derived
// constructor must set its lengths and times and then run its own InitCurves.
EasyMath::PreSettingAnimeCurve::PreSettingAnimeCurve(float totalCurveTime) : totalCurveTime_(totalCurveTime) {}

void EasyMath::PreSettingAnimeCurve::InitAlphaCurve() {
  // The fade starts where the rise ends, so this has to run again whenever upCurveTime_ changes;
  // with 0.3 it lasts from 0.3 to 0.9.
  ms_alphaCurve = AnimationCurve::Flat(upCurveTime_, 1, upCurveTime_ + ms_alphaCurveTime, 0);
}

void EasyMath::PreSettingAnimeCurve::InitCurves(float rotation) {
  const float u = upCurveTime_;
  const float d = downCurveTime_;
  const float x = std::cos(rotation) * ms_lenX * epsilonScale_X_;
  // The angle is in radians. With the default lengths and factors of 1, angle 0 peaks at (100, 40)
  // and a quarter turn at about (0, 80).
  const float y = ms_lenY + epsilonScale_Y_ * std::fabs(std::sin(rotation) * ms_lenY);
  curveXUp_ = AnimationCurve::Flat(0, 0, u, x);
  curveXDown_ = AnimationCurve::Flat(u, x, u + d, x);
  curveYUp_ = AnimationCurve::Flat(0, 0, u, y);
  curveYDown_ = AnimationCurve::Flat(u, y, u + d, 0);
  InitAlphaCurve();
}

bool EasyMath::PreSettingAnimeCurve::UpdatePos(float t, engine::Vector2& pos) {
  const float u = upCurveTime_;
  if (t >= 0 && t <= u) {
    pos = {curveXUp_->Evaluate(t), curveYUp_->Evaluate(t)};
    return true;
  }
  if (t > u && t <= u + downCurveTime_) {
    pos = {curveXDown_->Evaluate(t), curveYDown_->Evaluate(t)};
    return true;
  }
  return false;
}

bool EasyMath::PreSettingAnimeCurve::UpdateAlpha(float t, float& alpha) {
  if (t < upCurveTime_ || t > upCurveTime_ + ms_alphaCurveTime) return false;
  alpha = ms_alphaCurve.Evaluate(t);
  return true;
}

bool EasyMath::PreSettingAnimeCurve::UpdateScale(float t, float& scale) {
  if (t < 0 || t > ms_scaleCurveTime) return false;
  scale = t < ms_preScaleCurveTime ? ms_preScaleCurve.Evaluate(t) : ms_scaleCurve.Evaluate(t);
  return true;
}

bool EasyMath::PreSettingAnimeCurve::UpdateAllCurve(float deltaTime, engine::Vector2& pos, float& alpha,
                                                    float& scale) {
  // With a duration of 2 and 1.5 elapsed, a step of 0.5 is refused and the clock stays at 1.5. The
  // outputs then keep their last values, so the caller has to place the end state itself.
  if (!(totalCurveTime_ > elapsedTime_ + deltaTime)) return false;
  elapsedTime_ += deltaTime;
  normalizedTime_ = elapsedTime_ / totalCurveTime_;
  const bool moved = UpdatePos(normalizedTime_, pos);
  UpdateAlpha(normalizedTime_, alpha);
  UpdateScale(normalizedTime_, scale);
  return moved;
}

EasyMath::PreSettingAnimeCurveUpgrade::PreSettingAnimeCurveUpgrade(float totalCurveTime, float rotation)
    : PreSettingAnimeCurve(totalCurveTime) {
  ms_lenX = 150;
  ms_lenY = -100;
  // The rise takes the whole time, so UpdatePos reads only the up curves: its second range, above
  // 1 and up to 1, is empty.
  upCurveTime_ = 1;
  downCurveTime_ = 0;
  PreSettingAnimeCurveUpgrade::InitCurves(rotation);
}

void EasyMath::PreSettingAnimeCurveUpgrade::InitCurves(float rotation) {
  const float u = upCurveTime_;
  const float end = u + downCurveTime_;
  const float x = std::cos(rotation) * ms_lenX;
  // |s| * lenY, not |s * lenY|: with a negative lenY the turn lowers the end further.
  const float k = ms_lenY + std::fabs(std::sin(rotation)) * ms_lenY;
  curveXUp_ = AnimationCurve::Flat(0, 0, u, x * u);
  curveXDown_ = AnimationCurve::Flat(u, x * u, end, x * end);
  curveYUp_ = AnimationCurve::Flat(0, ms_startY, u, k * u + ms_startY);
  curveYDown_ = AnimationCurve::Flat(u, k * u + ms_startY, end, k * end + ms_startY);
  InitAlphaCurve();
}

EasyMath::PreSettingAnimeCurve_UP::PreSettingAnimeCurve_UP(float totalCurveTime, float rotation, float upCurveTime)
    : PreSettingAnimeCurve(totalCurveTime) {
  upCurveTime_ = upCurveTime;
  downCurveTime_ = 1 - upCurveTime;
  PreSettingAnimeCurve_UP::InitCurves(rotation);
}

void EasyMath::PreSettingAnimeCurve_UP::InitCurves(float rotation) {
  const float u = upCurveTime_;
  const float end = u + downCurveTime_;
  const float x = std::cos(rotation) * ms_lenX;
  // Gives 60 at angle 0 and 100 at a quarter turn; the second piece holds this height instead of
  // sinking.
  const float y = 1.5f * ms_lenY + std::fabs(std::sin(rotation) * ms_lenY);
  curveXUp_ = AnimationCurve::Flat(0, 0, u, x);
  curveXDown_ = AnimationCurve::Flat(u, x, end, x);
  curveYUp_ = AnimationCurve::Flat(0, 0, u, y);
  curveYDown_ = AnimationCurve::Flat(u, y, end, y);
  InitAlphaCurve();
}

EasyMath::ScaleableAnimeCurve::ScaleableAnimeCurve(float totalCurveTime, engine::Vector3 targetVector,
                                                   float curveAssociate, float curveRotate)
    : ms_totalCurveTime(totalCurveTime), innerPoint_(1, curveAssociate, 0) {
  if (curveRotate != 0) {
    const float a = curveRotate * engine::kDeg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Both components come from the old point, hence the single assignment: 90 degrees turns (1,
    // 2, 0) into about (-2, 1, 0). This has to precede InitCurve, which builds the point into the
    // curves.
    innerPoint_ = {innerPoint_.x * c - innerPoint_.y * s, innerPoint_.x * s + innerPoint_.y * c, 0};
  }
  ResetTargetPos(targetVector);
  InitCurve();
}

void EasyMath::ScaleableAnimeCurve::ResetTargetPos(engine::Vector3 v) {
  // Zero counts as positive: (0, -0.05, 5) becomes (0.1, -0.1, 5). The components multiply the
  // unit curves, so a 0 would flatten its axis.
  const auto away = [](float c) {
    if (c >= 0 && c < 0.1f) return 0.1f;
    if (c < 0 && c > -0.1f) return -0.1f;
    return c;
  };
  targetVector_ = {away(v.x), away(v.y), away(v.z)};
  scaleX_ = targetVector_.x;
  scaleY_ = targetVector_.y;
  scaleZ_ = targetVector_.z;
}

void EasyMath::ScaleableAnimeCurve::InitCurve() {
  auto points = std::make_shared<std::vector<engine::Vector3>>(
      std::vector<engine::Vector3>{{0, 0, 0}, innerPoint_, {1, 1, 1}});
  const UnlimitedPointBezier bezier(points);
  // The weights at 0.7 are 0.09, 0.42 and 0.49, so an unturned middle point (1, c, 0) gives the
  // joint (0.91, 0.42c + 0.49, 0.49). No other point of the Bézier is sampled.
  const engine::Vector3 b = std::get<engine::Vector3>(bezier.InterpolationPos(ms_preCurveNormalizedTime));
  const float split = ms_preCurveNormalizedTime;
  const float end = split + ms_rearCurveNormalizedTime;
  preCurveX_ = AnimationCurve::Flat(0, 0, split, b.x);
  rearCurveX_ = AnimationCurve::Flat(split, b.x, end, 1);
  preCurveY_ = AnimationCurve::Flat(0, 0, split, b.y);
  rearCurveY_ = AnimationCurve::Flat(split, b.y, end, 1);
  preCurveZ_ = AnimationCurve::Flat(0, 0, split, b.z);
  rearCurveZ_ = AnimationCurve::Flat(split, b.z, end, 1);
}

engine::Vector3 EasyMath::ScaleableAnimeCurve::EvaluateCurve(float t) const {
  if (t < ms_preCurveNormalizedTime) return {preCurveX_.Evaluate(t), preCurveY_.Evaluate(t), preCurveZ_.Evaluate(t)};
  if (t < 1) return {rearCurveX_.Evaluate(t), rearCurveY_.Evaluate(t), rearCurveZ_.Evaluate(t)};
  // Times from 1 on give zero, which is the start and not the target; the callers turn such times
  // away first.
  return {};
}

bool EasyMath::ScaleableAnimeCurve::StepTime(float deltaTime) {
  if (!(ms_totalCurveTime > elapsedTime_ + deltaTime)) return false;
  elapsedTime_ += deltaTime;
  normalizedTime_ = elapsedTime_ / ms_totalCurveTime;
  return true;
}

std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::ScaleCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return EvaluateCurve(normalizedTime_).Scaled(Scale());
}

// Takes an absolute time and leaves elapsedTime_ alone, so later delta steps go on from their own
// clock.
std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::ScaleCurvePosByCurrentTime(float currentTime) {
  if (!(currentTime < ms_totalCurveTime)) return std::nullopt;
  normalizedTime_ = currentTime / ms_totalCurveTime;
  return EvaluateCurve(normalizedTime_).Scaled(Scale());
}

std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::OffsetCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  const float n = normalizedTime_;
  const engine::Vector3 e = EvaluateCurve(n);
  return (e - engine::Vector3{n, n, n}).Scaled(Scale()) + (targetVector_ * n).Scaled(Scale());
}
