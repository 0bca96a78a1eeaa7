#pragma once
// A point flying from a start to a target in a fixed time along the straight line, with
// an arc on top: on each axis an offset rises to a peak at the split time and falls back
// to 0, smaller for short flights. Straightline flies without an arc at a fixed speed;
// SerpentineCurve replays a one-hump wave as height every 4 units of flight.
#include <optional>

#include "engine/animation_curve.h"
#include "frame/math/easy_math.h"

class EasyMath::ConstCurve {
 public:
  ConstCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float rotation,
             std::optional<float> missileArcSize_x = std::nullopt, std::optional<float> missileArcSize_y = std::nullopt,
             std::optional<float> missileArcSize_z = std::nullopt);
  virtual ~ConstCurve() = default;

  // Split values shared by the whole family: the arc peaks at p and ends at p + q.
  static inline float ms_preCurveNormalizedTime = 0.5f;
  static inline float ms_rearCurveNormalizedTime = 0.5f;
  // Squared flight length from which the arc has its full size.
  static inline float comparisonDis_ = 64.0f;

  virtual void InitCurves(float rotation, float missileArcSize_x, float missileArcSize_y, float missileArcSize_z);
  // The arc is not rebuilt: it keeps the size computed for the earlier target.
  virtual void ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos = std::nullopt);
  // Empty once the next step would reach the duration (the step is then not taken).
  virtual std::optional<engine::Vector3> UpdateCurvePosByDeltaTime(float deltaTime);
  // Empty outside 0..1.
  virtual std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime);
  // Releases the arc curves; the position operations are not to be called afterwards.
  virtual void Clear();

  engine::Vector3 targetVector() const { return targetVector_; }
  float getCurveLifeTime() const { return totalCurveTime_; }

  float totalCurveTime_ = 1;
  float elapsedTime_ = 0;
  float normalizedTime_ = 0;
  float missileArcSize_x_ = 4;
  float missileArcSize_y_ = 3;
  float missileArcSize_z_ = 0;
  std::optional<engine::AnimationCurve> preCurveX_, rearCurveX_, preCurveY_, rearCurveY_, preCurveZ_,
      rearCurveZ_;
  engine::Vector3 targetVector_{};
  engine::Vector3 startPos_{};
  float arcScale_ = 0;

 protected:
  // The arc offset at a normalised time: pre curves up to p, rear curves up to p + q,
  // zero beyond.
  engine::Vector3 EvaluateCurve(float normalizedTime) const;
  // Advances the clock by one step; false (and nothing changed) once it would reach the
  // duration.
  bool StepTime(float deltaTime);
  // The arc size from the flight's length.
  void MeasureArcScale();
};

class EasyMath::Straightline : public EasyMath::ConstCurve {
 public:
  Straightline(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos, float speed);

  void ResetTargetVector(engine::Vector3 targetPos, std::optional<engine::Vector3> startPos = std::nullopt) override;
  // One step of `speed` from the start position towards the target; keeps no time.
  std::optional<engine::Vector3> UpdateCurvePosByDeltaTime(float deltaTime) override;
  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;

  float speed_ = 10;
};

class EasyMath::SerpentineCurve : public EasyMath::ConstCurve {
 public:
  SerpentineCurve(float totalCurveTime, engine::Vector3 startPos, engine::Vector3 targetPos);

  std::optional<engine::Vector3> UpdateCurvePosByDeltaTime(float deltaTime) override;
  std::optional<engine::Vector3> UpdateCurvePosByNormalizedTime(float normalizedTime) override;
};
