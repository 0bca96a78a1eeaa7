#pragma once
// The window's mouse and keys as the engine's input: the left button is the single touch
// (finger 0, screen pixels, origin bottom left), the wheel and a right-button drag pinch
// with two fingers, and Escape is the back key. While the stand-in video shows, it takes
// the presses instead of the game.
#include <SDL.h>

#include "hosts/desktop/pinch_emulator.h"

namespace temple::desktop {

class DesktopInput {
 public:
  void Handle(const SDL_Event& event, int windowWidth, int windowHeight);
  // After every frame step.
  void AfterFrame() { pinch_.AfterFrame(); }

 private:
  PinchEmulator pinch_;
  bool touching_ = false;  // finger 0 is down for the left button
};

}  // namespace temple::desktop
