#pragma once
// Pictures of the game as PNG files, drawn with the software renderer so that they are the
// same on every machine. False, with the reason printed, when one could not be written.
#include <SDL.h>

#include <filesystem>

#include "engine/harness.h"
#include "hosts/desktop/frame_renderer.h"

namespace temple::desktop {

// The harness the window host drives fixed steps with: its frame rate, the window's size.
engine::Harness::Options FixedSteps(SDL_Window* window);
// The game as it stands now.
bool SavePicture(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& file);
// The game after `seconds` of game time.
bool Screenshot(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& file,
                float seconds);

}  // namespace temple::desktop
