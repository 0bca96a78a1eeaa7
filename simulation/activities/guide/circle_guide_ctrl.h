#pragma once
// A round hole around the target, its radius half the target's width: "_Center" and
// "_Slider" of the circle shader.
#include "engine/math.h"
#include "simulation/activities/guide/guide_ctrl.h"

class CircleGuideCtrl : public GuideCtrl {
 public:
  engine::Vector2 center() const { return center_; }

 protected:
  std::string SetMatShader() override { return "UI/Guide/CircleGuide"; }
  void InitData() override;
  void PlayShrinkAnim() override;

 private:
  engine::Vector2 center_;
  float targetRadius_ = 0;
  float currentRadius_ = 0;
  float shrinkVelocity_ = 0;
};
