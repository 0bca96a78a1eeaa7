#pragma once
// Screen captures on the desktop: a camera's capture is the window's own picture, the
// whole frame (every layer) drawn by the same renderer at the capture's size into a
// picture of its own and read back.
#include <SDL.h>

#include "hosts/desktop/frame_renderer.h"

namespace temple::desktop {

void InstallCaptureRenderer(SDL_Renderer* renderer, FrameRenderer& frames);
void UninstallCaptureRenderer();

}  // namespace temple::desktop
