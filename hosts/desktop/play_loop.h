#pragma once
// Playing in the window until it is closed or the game quits: the window's events as the
// game's input, focus, pause and screen size, one frame of real time at a time at the
// target frame rate, each drawn and shown. The window keeps `aspect` (width over height)
// as the player resizes it, and F11 switches it to the full screen and back.
#include <SDL.h>

#include "hosts/desktop/frame_renderer.h"

namespace temple::desktop {

void Play(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, double aspect);

}  // namespace temple::desktop
