#pragma once
// A picture of the game after `seconds` of game time run at fixed steps, written as a
// PNG file. False, with the reason printed, when it could not be written.
#include <SDL.h>

#include <filesystem>

#include "hosts/desktop/frame_renderer.h"

namespace temple::desktop {

bool Screenshot(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& file,
                float seconds);

}  // namespace temple::desktop
