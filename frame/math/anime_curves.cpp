#include "frame/math/anime_curves.h"

#include <cmath>
#include <memory>
#include <variant>

#include "frame/math/bezier.h"

using engine::AnimationCurve;

const AnimationCurve EasyMath::PreSettingAnimeCurve::ms_preScaleCurve = AnimationCurve::Flat(0, 1, 0.1f, 3);
const AnimationCurve EasyMath::PreSettingAnimeCurve::ms_scaleCurve = AnimationCurve::Flat(0.1f, 3, 0.6f, 1.2f);

EasyMath::PreSettingAnimeCurve::PreSettingAnimeCurve(float totalCurveTime, float rotation, float epsilonScaleY,
                                                     float epsilonScaleX)
    : m_totalCurveTime(totalCurveTime), m_epsilonScale_Y(epsilonScaleY), m_epsilonScale_X(epsilonScaleX) {
  PreSettingAnimeCurve::InitCurves(rotation);
}

EasyMath::PreSettingAnimeCurve::PreSettingAnimeCurve(float totalCurveTime) : m_totalCurveTime(totalCurveTime) {}

void EasyMath::PreSettingAnimeCurve::InitAlphaCurve() {
  ms_alphaCurve = AnimationCurve::Flat(m_upCurveTime, 1, m_upCurveTime + ms_alphaCurveTime, 0);
}

void EasyMath::PreSettingAnimeCurve::InitCurves(float rotation) {
  const float u = m_upCurveTime;
  const float d = m_downCurveTime;
  const float x = std::cos(rotation) * ms_lenX * m_epsilonScale_X;
  const float y = ms_lenY + m_epsilonScale_Y * std::fabs(std::sin(rotation) * ms_lenY);
  m_curveXUp = AnimationCurve::Flat(0, 0, u, x);
  m_curveXDown = AnimationCurve::Flat(u, x, u + d, x);
  m_curveYUp = AnimationCurve::Flat(0, 0, u, y);
  m_curveYDown = AnimationCurve::Flat(u, y, u + d, 0);
  InitAlphaCurve();
}

bool EasyMath::PreSettingAnimeCurve::UpdatePos(float t, engine::Vector2& pos) {
  const float u = m_upCurveTime;
  if (t >= 0 && t <= u) {
    pos = {m_curveXUp->Evaluate(t), m_curveYUp->Evaluate(t)};
    return true;
  }
  if (t > u && t <= u + m_downCurveTime) {
    pos = {m_curveXDown->Evaluate(t), m_curveYDown->Evaluate(t)};
    return true;
  }
  return false;
}

bool EasyMath::PreSettingAnimeCurve::UpdateAlpha(float t, float& alpha) {
  if (t < m_upCurveTime || t > m_upCurveTime + ms_alphaCurveTime) return false;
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
  if (!(m_totalCurveTime > m_elapsedTime + deltaTime)) return false;
  m_elapsedTime += deltaTime;
  m_normalizedTime = m_elapsedTime / m_totalCurveTime;
  const bool moved = UpdatePos(m_normalizedTime, pos);
  UpdateAlpha(m_normalizedTime, alpha);
  UpdateScale(m_normalizedTime, scale);
  return moved;
}

EasyMath::PreSettingAnimeCurveUpgrade::PreSettingAnimeCurveUpgrade(float totalCurveTime, float rotation)
    : PreSettingAnimeCurve(totalCurveTime) {
  ms_lenX = 150;
  ms_lenY = -100;
  m_upCurveTime = 1;
  m_downCurveTime = 0;
  PreSettingAnimeCurveUpgrade::InitCurves(rotation);
}

void EasyMath::PreSettingAnimeCurveUpgrade::InitCurves(float rotation) {
  const float u = m_upCurveTime;
  const float end = u + m_downCurveTime;
  const float x = std::cos(rotation) * ms_lenX;
  // |s| * lenY, not |s * lenY|: with a negative lenY the turn lowers the end further.
  const float k = ms_lenY + std::fabs(std::sin(rotation)) * ms_lenY;
  m_curveXUp = AnimationCurve::Flat(0, 0, u, x * u);
  m_curveXDown = AnimationCurve::Flat(u, x * u, end, x * end);
  m_curveYUp = AnimationCurve::Flat(0, ms_startY, u, k * u + ms_startY);
  m_curveYDown = AnimationCurve::Flat(u, k * u + ms_startY, end, k * end + ms_startY);
  InitAlphaCurve();
}

EasyMath::PreSettingAnimeCurve_UP::PreSettingAnimeCurve_UP(float totalCurveTime, float rotation, float upCurveTime)
    : PreSettingAnimeCurve(totalCurveTime) {
  m_upCurveTime = upCurveTime;
  m_downCurveTime = 1 - upCurveTime;
  PreSettingAnimeCurve_UP::InitCurves(rotation);
}

void EasyMath::PreSettingAnimeCurve_UP::InitCurves(float rotation) {
  const float u = m_upCurveTime;
  const float end = u + m_downCurveTime;
  const float x = std::cos(rotation) * ms_lenX;
  const float y = 1.5f * ms_lenY + std::fabs(std::sin(rotation) * ms_lenY);
  m_curveXUp = AnimationCurve::Flat(0, 0, u, x);
  m_curveXDown = AnimationCurve::Flat(u, x, end, x);
  m_curveYUp = AnimationCurve::Flat(0, 0, u, y);
  m_curveYDown = AnimationCurve::Flat(u, y, end, y);
  InitAlphaCurve();
}

EasyMath::ScaleableAnimeCurve::ScaleableAnimeCurve(float totalCurveTime, engine::Vector3 targetVector,
                                                   float curveAssociate, float curveRotate)
    : ms_totalCurveTime(totalCurveTime), m_innerPoint(1, curveAssociate, 0) {
  if (curveRotate != 0) {
    const float a = curveRotate * engine::kDeg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    m_innerPoint = {m_innerPoint.x * c - m_innerPoint.y * s, m_innerPoint.x * s + m_innerPoint.y * c, 0};
  }
  ResetTargetPos(targetVector);
  InitCurve();
}

void EasyMath::ScaleableAnimeCurve::ResetTargetPos(engine::Vector3 v) {
  const auto away = [](float c) {
    if (c >= 0 && c < 0.1f) return 0.1f;
    if (c < 0 && c > -0.1f) return -0.1f;
    return c;
  };
  m_targetVector = {away(v.x), away(v.y), away(v.z)};
  m_scaleX = m_targetVector.x;
  m_scaleY = m_targetVector.y;
  m_scaleZ = m_targetVector.z;
}

void EasyMath::ScaleableAnimeCurve::InitCurve() {
  auto points = std::make_shared<std::vector<engine::Vector3>>(
      std::vector<engine::Vector3>{{0, 0, 0}, m_innerPoint, {1, 1, 1}});
  const UnlimitedPointBezier bezier(points);
  const engine::Vector3 b = std::get<engine::Vector3>(bezier.InterpolationPos(ms_preCurveNormalizedTime));
  const float split = ms_preCurveNormalizedTime;
  const float end = split + ms_rearCurveNormalizedTime;
  m_preCurveX = AnimationCurve::Flat(0, 0, split, b.x);
  m_rearCurveX = AnimationCurve::Flat(split, b.x, end, 1);
  m_preCurveY = AnimationCurve::Flat(0, 0, split, b.y);
  m_rearCurveY = AnimationCurve::Flat(split, b.y, end, 1);
  m_preCurveZ = AnimationCurve::Flat(0, 0, split, b.z);
  m_rearCurveZ = AnimationCurve::Flat(split, b.z, end, 1);
}

engine::Vector3 EasyMath::ScaleableAnimeCurve::EvaluateCurve(float t) const {
  if (t < ms_preCurveNormalizedTime) return {m_preCurveX.Evaluate(t), m_preCurveY.Evaluate(t), m_preCurveZ.Evaluate(t)};
  if (t < 1) return {m_rearCurveX.Evaluate(t), m_rearCurveY.Evaluate(t), m_rearCurveZ.Evaluate(t)};
  return {};
}

bool EasyMath::ScaleableAnimeCurve::StepTime(float deltaTime) {
  if (!(ms_totalCurveTime > m_elapsedTime + deltaTime)) return false;
  m_elapsedTime += deltaTime;
  m_normalizedTime = m_elapsedTime / ms_totalCurveTime;
  return true;
}

std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::ScaleCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return EvaluateCurve(m_normalizedTime).Scaled(Scale());
}

std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::ScaleCurvePosByCurrentTime(float currentTime) {
  if (!(currentTime < ms_totalCurveTime)) return std::nullopt;
  m_normalizedTime = currentTime / ms_totalCurveTime;
  return EvaluateCurve(m_normalizedTime).Scaled(Scale());
}

std::optional<engine::Vector3> EasyMath::ScaleableAnimeCurve::OffsetCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  const float n = m_normalizedTime;
  const engine::Vector3 e = EvaluateCurve(n);
  return (e - engine::Vector3{n, n, n}).Scaled(Scale()) + (m_targetVector * n).Scaled(Scale());
}
