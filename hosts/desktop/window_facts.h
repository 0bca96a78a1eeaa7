#pragma once
// What the play loop and the screenshot both read: the window's size in pixels and the
// frame rate the game asks for.
#include <SDL.h>

namespace temple::desktop {

struct WindowSize {
  int width = 0, height = 0;
};

WindowSize SizeOf(SDL_Window* window);
// The game's target frame rate, 60 while it has set none.
int FrameRate();

}  // namespace temple::desktop
