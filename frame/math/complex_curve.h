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
  void specialVar(int value) { specialVar_ = value; }

  engine::Vector3 startPos_XZ_{}, startPos_Y_{}, endPos_XZ_{}, endPos_Y_{};
  engine::Vector3 curXZPos{}, curYPos{};
  float startScale_ = 1;
  float tagScale_ = 1;
  iTweenType iTweenTypeY_ = iTweenType::DEFAULT;
  iTweenType iTweenTypeXZ_ = iTweenType::DEFAULT;
  float totalCurveTime_ = 1;
  float elapsedTime_ = 0;
  float normalizedTime_ = 0;
  int specialVar_ = 0;
  TargetSource setTagPos_;

 private:
  engine::Vector3 CaculateByCurve(engine::Vector3 startPos, engine::Vector3 endPos, iTweenType curveType,
                                  float value) const;
  static float SwitchiTweenCurve(iTweenType type, float normalized);
};
