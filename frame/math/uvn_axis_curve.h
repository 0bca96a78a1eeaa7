#pragma once
// The arc curve flown in a frame of the flight itself: local +z runs from the start to the
// target, local +y is as near world up as that allows, so the arc bends sideways and up
// relative to the direction of flight. The variants speed up late, swing, rise in one
// rainbow arc or weave.
#include <optional>

#include "engine/handle.h"
#include "frame/math/const_curve.h"

namespace engine {
class GameObject;
}

// A rigid frame: where local points land in the world.
struct LocalFrame {
  engine::Vector3 origin{};
  engine::Quaternion rotation = engine::Quaternion::Identity();
  engine::Vector3 MultiplyPoint(engine::Vector3 local) const { return origin + rotation * local; }
};

// Local +z along `forward`, +y as near `up` as allowed. A zero `forward` gives no turn; one
// along `up` keeps world x as the sideways axis.
engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up);

class EasyMath::UVNAxisCurve : public EasyMath::ConstCurve {
 public:
  UVNAxisCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float rotation);
  UVNAxisCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float rotation,
               float missileArcSize_x, float missileArcSize_y, float missileArcSize_z);

  // The scratch object that carries every axis curve's frame: made by the first one as
  // "LocalAxisTrans", kept across scene loads and out of the scene listings, moved to
  // each new curve's start.
  static engine::GameObject* Axis();

  void ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos = std::nullopt) override;
  // Every variant steps its clock here and places the point by its own normalised form.
  std::optional<engine::Vector3> UpdateCurvePosByDeltaTime(float deltaTime) override;
  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;

  float zDistance_ = 0;
  LocalFrame localToWorld_{};

 protected:
  // The family's world-space position.
  std::optional<engine::Vector3> BaseUpdateCurvePosByNormalizedTime(float normalizedTime);

 private:
  void InitAxis(engine::Vector3 startPos, engine::Vector3 targetPos);
  static inline engine::Handle<engine::GameObject> ms_UVN_Axis{};
};

class EasyMath::UVNAxisCurve_Accelerate : public EasyMath::UVNAxisCurve {
 public:
  UVNAxisCurve_Accelerate(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float rotation);

  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;

  static inline float ms_preCurveTime = 0.3f;
  float evaluateTime_ = ms_preCurveTime + 0.05f;

 private:
  void ResetCurve(float rotation);
  engine::Vector3 EvaluateCurve(float normalizedTime) const;
};

class EasyMath::UVNAxisCurve_Cyclone : public EasyMath::UVNAxisCurve {
 public:
  UVNAxisCurve_Cyclone(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos);

  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;

  static inline float ms_xValue = 2;
  static inline float ms_yValue = 2;

 private:
  void ResetCurves();
};

// Building one moves the family's split to 0.7 / 0.3 for every curve from then on.
class EasyMath::UVNAxisCurve_Rainbow : public EasyMath::UVNAxisCurve {
 public:
  UVNAxisCurve_Rainbow(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float rotation);

  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;
};

class EasyMath::UVNAxisCurve_Serpentine : public EasyMath::UVNAxisCurve {
 public:
  UVNAxisCurve_Serpentine(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos);

  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;

  static inline float ms_xValue = 3;

 private:
  engine::Vector3 AdjustXPos(engine::Vector3 offsetPos) const;
};
