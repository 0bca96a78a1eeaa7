#include "frame/math/complex_curve.h"

#include <algorithm>

namespace {
engine::Vector3 Horizontal(engine::Vector3 v) { return {v.x, 0, v.z}; }
engine::Vector3 Vertical(engine::Vector3 v) { return {0, v.y, 0}; }
}  // namespace

EasyMath::ComplexCurve::ComplexCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos,
                                     iTweenType curveTypeXZ, iTweenType curveTypeY, TargetSource setTagPos)
    : m_startPos_XZ(Horizontal(startPos)),
      m_startPos_Y(Vertical(startPos)),
      m_endPos_XZ(Horizontal(targetPos)),
      m_endPos_Y(Vertical(targetPos)),
      m_iTweenTypeY(curveTypeY),
      m_iTweenTypeXZ(curveTypeXZ),
      m_totalCurveTime(totalCurveTime),
      m_setTagPos(std::move(setTagPos)) {}

std::optional<engine::Vector3> EasyMath::ComplexCurve::UpdateCurvePosByDeltaTime(float deltaTime) {
  if (m_setTagPos) {
    if (const std::optional<engine::Vector3> target = m_setTagPos()) ResetTargetVector(*target);
  }
  if (!(m_totalCurveTime > m_elapsedTime + deltaTime)) return std::nullopt;
  m_elapsedTime += deltaTime;
  const float n = m_elapsedTime / m_totalCurveTime;
  m_normalizedTime = n;
  curXZPos = m_iTweenTypeXZ == iTweenType::DEFAULT ? m_startPos_XZ
                                                   : CaculateByCurve(m_startPos_XZ, m_endPos_XZ, m_iTweenTypeXZ, n);
  curYPos = m_iTweenTypeY == iTweenType::DEFAULT ? m_startPos_Y
                                                 : CaculateByCurve(m_startPos_Y, m_endPos_Y, m_iTweenTypeY, n);
  return curXZPos + curYPos;
}

engine::Vector3 EasyMath::ComplexCurve::CaculateByCurve(engine::Vector3 startPos, engine::Vector3 endPos,
                                                        iTweenType curveType, float value) const {
  if (curveType == iTweenType::rolling) {
    return endPos + EasyMath::rollingY(endPos - startPos, value * value * value, m_specialVar);
  }
  const float w = std::clamp(SwitchiTweenCurve(curveType, value), 0.0f, 1.0f);
  return startPos + (endPos - startPos) * w;
}

float EasyMath::ComplexCurve::SwitchiTweenCurve(iTweenType type, float n) {
  switch (type) {
    case iTweenType::linear:
      return EasyMath::linear(0, 1, n);
    case iTweenType::easeOutBounce:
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
  return m_startScale + (m_tagScale - m_startScale) * std::clamp(m_normalizedTime, 0.0f, 1.0f);
}

void EasyMath::ComplexCurve::ResetTargetVector(engine::Vector3 targetPos) {
  m_endPos_XZ = Horizontal(targetPos);
  m_endPos_Y = Vertical(targetPos);
}

void EasyMath::ComplexCurve::ResetScale(float tagetSclae, float startScale) {
  m_startScale = startScale;
  m_tagScale = tagetSclae;
}
