#pragma once
// A point flying to a target in a fixed time with its horizontal (x, z) and vertical (y)
// parts eased separately; "rolling" swings it about the target while it closes in. A
// callback may hand a fresh target before every step. A scale runs along over the same time.
#include <functional>
#include <optional>

#include "frame/math/easy_math.h"

class EasyMath::ComplexCurve {
 public:
  enum class iTweenType {
    DEFAULT = -1,  // the channel stays at its start
    linear = 0,
    easeOutBounce = 1,
    easeOutQuad = 2,
    easeInQuad = 3,
    easeOutQuart = 4,
    rolling = 5,
  };
  using TargetSource = std::function<std::optional<engine::Vector3>()>;

  ComplexCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, iTweenType curveTypeXZ,
               iTweenType curveTypeY, TargetSource setTagPos = {});

  // Empty once the next step would reach the duration; the target source is asked anyway.
  std::optional<engine::Vector3> UpdateCurvePosByDeltaTime(float deltaTime);
  float UpdateScale() const;
  void ResetTargetVector(engine::Vector3 targetPos);
  void ResetScale(float tagetSclae, float startScale);
  void specialVar(int value) { m_specialVar = value; }

  engine::Vector3 m_startPos_XZ{}, m_startPos_Y{}, m_endPos_XZ{}, m_endPos_Y{};
  engine::Vector3 curXZPos{}, curYPos{};
  float m_startScale = 1;
  float m_tagScale = 1;
  iTweenType m_iTweenTypeY = iTweenType::DEFAULT;
  iTweenType m_iTweenTypeXZ = iTweenType::DEFAULT;
  float m_totalCurveTime = 1;
  float m_elapsedTime = 0;
  float m_normalizedTime = 0;
  int m_specialVar = 0;
  TargetSource m_setTagPos;

 private:
  engine::Vector3 CaculateByCurve(engine::Vector3 startPos, engine::Vector3 endPos, iTweenType curveType,
                                  float value) const;
  static float SwitchiTweenCurve(iTweenType type, float normalized);
};
