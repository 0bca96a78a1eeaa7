#include "frame/math/const_curve.h"

#include <algorithm>
#include <cmath>

EasyMath::ConstCurve::ConstCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                 float rotation, std::optional<float> missileArcSize_x,
                                 std::optional<float> missileArcSize_y, std::optional<float> missileArcSize_z)
    : m_totalCurveTime(totalCurveTime), m_startPos(startPos) {
  // A derived curve's own target reset runs again in its own constructor, once its parts
  // exist; here the family's version sets the vector the arc is measured from.
  ConstCurve::ResetTargetVector(targetPos);
  if (missileArcSize_x) m_missileArcSize_x = *missileArcSize_x;
  if (missileArcSize_y) m_missileArcSize_y = *missileArcSize_y;
  if (missileArcSize_z) m_missileArcSize_z = *missileArcSize_z;
  ConstCurve::InitCurves(rotation, m_missileArcSize_x, m_missileArcSize_y, m_missileArcSize_z);
}

void EasyMath::ConstCurve::MeasureArcScale() {
  m_arcScale = std::min(m_targetVector.SqrMagnitude() / m_comparisonDis, 1.0f);
}

void EasyMath::ConstCurve::InitCurves(float rotation, float ax, float ay, float az) {
  MeasureArcScale();
  const float c = std::cos(rotation);
  const float s = std::sin(rotation);
  const float peakX = c * m_arcScale * ax;
  const float peakY = std::fabs(s * m_arcScale * ay);
  const float peakZ = m_arcScale * az;
  const float p = ms_preCurveNormalizedTime;
  const float end = p + ms_rearCurveNormalizedTime;
  m_preCurveX = engine::AnimationCurve::Flat(0, 0, p, peakX);
  m_rearCurveX = engine::AnimationCurve::Flat(p, peakX, end, 0);
  m_preCurveY = engine::AnimationCurve::Flat(0, 0, p, peakY);
  m_rearCurveY = engine::AnimationCurve::Flat(p, peakY, end, 0);
  m_preCurveZ = engine::AnimationCurve::Flat(0, 0, p, peakZ);
  m_rearCurveZ = engine::AnimationCurve::Flat(p, peakZ, end, 0);
}

void EasyMath::ConstCurve::ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3>) {
  m_targetVector = targetPos - m_startPos;
}

engine::Vector3 EasyMath::ConstCurve::EvaluateCurve(float t) const {
  const float p = ms_preCurveNormalizedTime;
  const float end = p + ms_rearCurveNormalizedTime;
  if (t >= 0 && t <= p) return {m_preCurveX->Evaluate(t), m_preCurveY->Evaluate(t), m_preCurveZ->Evaluate(t)};
  if (t > p && t <= end) return {m_rearCurveX->Evaluate(t), m_rearCurveY->Evaluate(t), m_rearCurveZ->Evaluate(t)};
  return {};
}

bool EasyMath::ConstCurve::StepTime(float deltaTime) {
  if (!(m_totalCurveTime > m_elapsedTime + deltaTime)) return false;
  m_elapsedTime += deltaTime;
  m_normalizedTime = m_elapsedTime / m_totalCurveTime;
  return true;
}

std::optional<engine::Vector3> EasyMath::ConstCurve::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  return EvaluateCurve(t) + m_targetVector * t + m_startPos;
}

std::optional<engine::Vector3> EasyMath::ConstCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return EvaluateCurve(m_normalizedTime) + m_targetVector * m_normalizedTime + m_startPos;
}

void EasyMath::ConstCurve::Clear() {
  m_preCurveX.reset();
  m_rearCurveX.reset();
  m_preCurveY.reset();
  m_rearCurveY.reset();
  m_preCurveZ.reset();
  m_rearCurveZ.reset();
}

EasyMath::Straightline::Straightline(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     float speed)
    : ConstCurve(totalCurveTime, startPos, targetPos, 0, 0.0f, 0.0f) {
  m_speed = speed;
}

void EasyMath::Straightline::ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos) {
  if (startPos) m_startPos = *startPos;
  m_targetVector = targetPos - m_startPos;
}

std::optional<engine::Vector3> EasyMath::Straightline::UpdateCurvePosByDeltaTime(float deltaTime) {
  const float length = m_targetVector.Magnitude();
  const engine::Vector3 direction = length <= 0.00001f ? engine::Vector3{} : m_targetVector / length;
  return m_startPos + direction * deltaTime * m_speed;
}

std::optional<engine::Vector3> EasyMath::Straightline::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  return m_startPos + m_targetVector * t;
}

EasyMath::SerpentineCurve::SerpentineCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos)
    : ConstCurve(totalCurveTime, startPos, targetPos, 0, 3.0f, 0.0f) {}

std::optional<engine::Vector3> EasyMath::SerpentineCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (!StepTime(deltaTime)) return std::nullopt;
  return UpdateCurvePosByNormalizedTime(m_normalizedTime);
}

std::optional<engine::Vector3> EasyMath::SerpentineCurve::UpdateCurvePosByNormalizedTime(float t) {
  if (t < 0 || t > 1) return std::nullopt;
  const float u = std::fmod(m_targetVector.Magnitude() * 0.25f * t, 1.0f);
  const float w = EvaluateCurve(u).x;
  return engine::Vector3{0, w, 0} + m_targetVector * t + m_startPos;
}
