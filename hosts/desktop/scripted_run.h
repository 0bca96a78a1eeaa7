#pragma once
// A harness script played in the window, as the headless host plays it (fixed steps,
// silent, the wall clock moved only by frames and `clock`), with one command more:
// `screenshot FILE.png` writes the window as the game stands at that line.
#include <SDL.h>

#include <filesystem>

#include "hosts/desktop/frame_renderer.h"

namespace temple::desktop {

// 0 when the script ran to its end, 1 (the reason printed) when it failed.
int RunScripted(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& script);

}  // namespace temple::desktop
