/*
 * Sets a rectangular hole's centre and half sizes on the material for the current target, then,
 * while the shrink is on, eases the two half sizes separately toward the target's.
 */
#include "simulation/activities/guide/rect_guide_ctrl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/material.h"

void RectGuideCtrl::InitData() {
  std::array<engine::Vector2, 4> corners;
  if (!material_ || !TargetInCanvas(corners, center_)) return;
  // Corner 0 to 3 runs along the width, 0 to 1 along the height: a target of 200 by 80 gives half
  // sizes of 100 and 40.
  targetSliderX_ = (corners[3] - corners[0]).Magnitude() * 0.5f;
  targetSliderY_ = (corners[1] - corners[0]).Magnitude() * 0.5f;
  material_->SetVector("_Center", {center_.x, center_.y, 0, 0});
  if (canvas_.get()) {
    currentSliderX_ = std::max(currentSliderX_, FarthestCanvasCorner(center_, Corners::Even));
    currentSliderY_ = std::max(currentSliderY_, FarthestCanvasCorner(center_, Corners::Odd));
  }
  material_->SetFloat("_SliderX", ShowAnim ? currentSliderX_ : targetSliderX_);
  material_->SetFloat("_SliderY", ShowAnim ? currentSliderY_ : targetSliderY_);
}

void RectGuideCtrl::PlayShrinkAnim() {
  if (!ShowAnim || !material_) return;
  const float x = Shrink(currentSliderX_, targetSliderX_, shrinkVelocityX_);
  const float y = Shrink(currentSliderY_, targetSliderY_, shrinkVelocityY_);
  if (std::abs(x - currentSliderX_) > kNoticeable) material_->SetFloat("_SliderX", x);
  if (std::abs(y - currentSliderY_) > kNoticeable) material_->SetFloat("_SliderY", y);
  currentSliderX_ = x;
  currentSliderY_ = y;
}
