#pragma once
// A rectangular hole around the target: "_Center" and the half sizes "_SliderX" and
// "_SliderY" of the rectangle shader.
#include "engine/math.h"
#include "simulation/activities/guide/guide_ctrl.h"

class RectGuideCtrl : public GuideCtrl {
 public:
  engine::Vector2 center() const { return center_; }

 protected:
  std::string SetMatShader() override { return "UI/Guide/RectGuide"; }
  void InitData() override;
  void PlayShrinkAnim() override;

 private:
  engine::Vector2 center_;
  float targetSliderX_ = 0, targetSliderY_ = 0;
  // Start at nothing and only grow, so a second target never starts a shrink smaller.
  float currentSliderX_ = 0, currentSliderY_ = 0;
  float shrinkVelocityX_ = 0, shrinkVelocityY_ = 0;
};
