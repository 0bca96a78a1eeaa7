/*
 * Turns wheel notches and drags into injected touches, one gesture at a time as mode_ records.
 * TouchDown starts a gesture, MoveTo spreads the fingers about a fixed centre and TouchUp ends it.
 * Until AfterFrame has marked the fingers as landed, changes only gather in pendingHalf_.
 */
#include "hosts/desktop/pinch_emulator.h"

#include <algorithm>

#include "engine/input.h"

namespace temple::desktop {
namespace {

engine::Vector2 Across(float half) { return {half, 0}; }

}  // namespace

void PinchEmulator::TouchDown(engine::Vector2 centre) {
  centre_ = centre;
  half_ = pendingHalf_ = kStartHalfSpread;
  landed_ = false;
  engine::Input::InjectTouchDown(0, centre_ - Across(half_));
  engine::Input::InjectTouchDown(1, centre_ + Across(half_));
}

void PinchEmulator::MoveTo(float halfSpread) {
  half_ = pendingHalf_ = std::max(kMinHalfSpread, halfSpread);
  engine::Input::InjectTouchMove(0, centre_ - Across(half_));
  engine::Input::InjectTouchMove(1, centre_ + Across(half_));
}

void PinchEmulator::TouchUp() {
  engine::Input::InjectTouchUp(0, centre_ - Across(half_));
  engine::Input::InjectTouchUp(1, centre_ + Across(half_));
  mode_ = Mode::None;
}

void PinchEmulator::Wheel(engine::Vector2 at, float notches) {
  if (mode_ == Mode::Drag) return;
  if (mode_ == Mode::None) {
    mode_ = Mode::Wheel;
    TouchDown(at);
  }
  // Notches add up before landing: two upward ones give 80 + 48 = 128, applied in one move.
  pendingHalf_ = std::max(kMinHalfSpread, pendingHalf_ + notches * kWheelStep);
  quietFrames_ = 0;
  if (landed_) MoveTo(pendingHalf_);
}

void PinchEmulator::DragBegin(engine::Vector2 at) {
  if (mode_ != Mode::None) return;
  mode_ = Mode::Drag;
  TouchDown(at);
}

void PinchEmulator::DragMove(engine::Vector2 to) {
  if (mode_ != Mode::Drag) return;
  // Measured from where the drag began, not from the last position, so returning there restores
  // 80; MoveTo applies the minimum.
  pendingHalf_ = kStartHalfSpread + (to.x - centre_.x) + (to.y - centre_.y);
  if (landed_) MoveTo(pendingHalf_);
}

void PinchEmulator::DragEnd() {
  if (mode_ == Mode::Drag) TouchUp();
}

void PinchEmulator::AfterFrame() {
  if (mode_ == Mode::None) return;
  if (!landed_) {
    landed_ = true;
    if (pendingHalf_ != half_) MoveTo(pendingHalf_);
    // The landing frame ends here and is not counted as quiet.
    return;
  }
  if (mode_ == Mode::Wheel && ++quietFrames_ >= kWheelEndFrames) TouchUp();
}

}  // namespace temple::desktop
