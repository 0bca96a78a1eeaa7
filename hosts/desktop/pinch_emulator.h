#pragma once
// Two fingers for a mouse, so that the game's pinch zoom can be tried on the desktop:
// the wheel spreads (up) or closes (down) two fingers side by side around the pointer,
// and a drag with the right button moves them apart (right or up) or together (left or
// down). The fingers are 0 and 1, in screen pixels with the origin at the bottom left,
// like the rest of the engine's touches, and never cross.
#include "engine/math.h"

namespace temple::desktop {

class PinchEmulator {
 public:
  static constexpr float kStartHalfSpread = 80;  // pixels from the centre to each finger
  static constexpr float kMinHalfSpread = 8;
  static constexpr float kWheelStep = 24;        // pixels of spread per notch
  static constexpr int kWheelEndFrames = 10;     // frames without a notch that end the pinch

  void Wheel(engine::Vector2 at, float notches);
  void DragBegin(engine::Vector2 at);
  void DragMove(engine::Vector2 to);
  void DragEnd();
  // After every frame step. The fingers move no earlier than the frame after they touch
  // down, so the game sees them begin, move and end in separate frames.
  void AfterFrame();
  bool active() const { return mode_ != Mode::None; }

 private:
  enum class Mode { None, Wheel, Drag };
  void TouchDown(engine::Vector2 centre);
  void MoveTo(float halfSpread);
  void TouchUp();

  Mode mode_ = Mode::None;
  engine::Vector2 centre_;
  float half_ = 0, pendingHalf_ = 0;
  bool landed_ = false;  // a frame has seen the fingers down
  int quietFrames_ = 0;
};

}  // namespace temple::desktop
