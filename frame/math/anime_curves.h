#pragma once
// Curves over normalised time for small animations: a 2D pop-up that rises and sinks while
// drifting sideways, fading and swelling (with two other layouts of its path), and a 3D
// path towards a target whose bend per axis comes from a quadratic Bézier curve.
#include <optional>

#include "engine/animation_curve.h"
#include "frame/math/easy_math.h"

class EasyMath::PreSettingAnimeCurve {
 public:
  PreSettingAnimeCurve(float totalCurveTime, float rotation, float epsilonScaleY, float epsilonScaleX);
  // Leaves the position curves to InitCurves.
  explicit PreSettingAnimeCurve(float totalCurveTime);
  virtual ~PreSettingAnimeCurve() = default;

  static constexpr float ms_alphaCurveTime = 0.6f;
  static constexpr float ms_preScaleCurveTime = 0.1f;
  static constexpr float ms_scaleCurveTime = 0.6f;
  static const engine::AnimationCurve ms_preScaleCurve;
  static const engine::AnimationCurve ms_scaleCurve;

  // Each writes its output and answers true inside its time range, else leaves it.
  virtual bool UpdatePos(float normalizedTime, engine::Vector2& pos);
  virtual bool UpdateAlpha(float normalizedTime, float& alpha);
  virtual bool UpdateScale(float normalizedTime, float& scale);
  // One time step, then all three; the answer is the position's. False once the next
  // step would reach the duration.
  virtual bool UpdateAllCurve(float deltaTime, engine::Vector2& pos, float& alpha, float& scale);

  float totalCurveTime_ = 1;
  float elapsedTime_ = 0;
  float normalizedTime_ = 0;
  float upCurveTime_ = 0.3f;
  float downCurveTime_ = 0.7f;
  float epsilonScale_Y_ = 1;
  float epsilonScale_X_ = 1;
  float ms_lenX = 100;
  float ms_lenY = 40;
  std::optional<engine::AnimationCurve> curveXUp_, curveYUp_, curveXDown_, curveYDown_;
  engine::AnimationCurve ms_alphaCurve = engine::AnimationCurve::Flat(0.3f, 1, 0.3f + ms_alphaCurveTime, 0);

 protected:
  virtual void InitCurves(float rotation);
  void InitAlphaCurve();
};

class EasyMath::PreSettingAnimeCurveUpgrade : public EasyMath::PreSettingAnimeCurve {
 public:
  PreSettingAnimeCurveUpgrade(float totalCurveTime, float rotation);
  static constexpr float ms_startY = -150;

 protected:
  void InitCurves(float rotation) override;
};

class EasyMath::PreSettingAnimeCurve_UP : public EasyMath::PreSettingAnimeCurve {
 public:
  PreSettingAnimeCurve_UP(float totalCurveTime, float rotation, float upCurveTime);

 protected:
  void InitCurves(float rotation) override;
};

class EasyMath::ScaleableAnimeCurve {
 public:
  // curveRotate in degrees turns the Bézier's middle point about z.
  ScaleableAnimeCurve(float totalCurveTime, engine::Vector3 targetVector, float curveAssociate, float curveRotate);

  static constexpr float ms_preCurveNormalizedTime = 0.7f;
  static constexpr float ms_rearCurveNormalizedTime = 0.3f;

  // Components nearer 0 than 0.1 are pushed out to +-0.1; the curves are not rebuilt.
  void ResetTargetPos(engine::Vector3 targetVector);
  std::optional<engine::Vector3> ScaleCurvePosByDeltaTime(float deltaTime);
  std::optional<engine::Vector3> ScaleCurvePosByCurrentTime(float currentTime);
  std::optional<engine::Vector3> OffsetCurvePosByDeltaTime(float deltaTime);

  float ms_totalCurveTime = 1;
  float elapsedTime_ = 0;
  float normalizedTime_ = 0;
  engine::AnimationCurve preCurveX_, rearCurveX_, preCurveY_, rearCurveY_, preCurveZ_, rearCurveZ_;
  engine::Vector3 targetVector_{};
  engine::Vector3 innerPoint_{};
  float scaleX_ = 0, scaleY_ = 0, scaleZ_ = 0;

 private:
  void InitCurve();
  engine::Vector3 EvaluateCurve(float normalizedTime) const;
  bool StepTime(float deltaTime);
  engine::Vector3 Scale() const { return {scaleX_, scaleY_, scaleZ_}; }
};
