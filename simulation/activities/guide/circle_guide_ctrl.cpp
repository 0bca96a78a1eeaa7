/*
 * Sets a circular hole's centre and radius on the material for the current target, then, while the
 * shrink is on, eases the radius toward the target's frame by frame.
 */
#include "simulation/activities/guide/circle_guide_ctrl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/material.h"

void CircleGuideCtrl::InitData() {
  std::array<engine::Vector2, 4> corners;
  if (!material_ || !TargetInCanvas(corners, center_)) return;
  // Corners 0 and 3 are the lower two, so a target 200 wide gives a radius of 100, whatever its
  // height.
  targetRadius_ = (corners[3] - corners[0]).Magnitude() * 0.5f;
  material_->SetVector("_Center", {center_.x, center_.y, 0, 0});
  if (canvas_.get()) currentRadius_ = std::max(currentRadius_, FarthestCanvasCorner(center_, Corners::All));
  material_->SetFloat("_Slider", ShowAnim ? currentRadius_ : targetRadius_);
}

void CircleGuideCtrl::PlayShrinkAnim() {
  if (!ShowAnim || !material_) return;
  const float r = Shrink(currentRadius_, targetRadius_, shrinkVelocity_);
  if (std::abs(r - currentRadius_) > kNoticeable) material_->SetFloat("_Slider", r);
  currentRadius_ = r;
}
