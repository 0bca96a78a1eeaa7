/*
 * Saves the window's contents as a PNG, either as the game stands or after it has played on in
 * fixed steps. Screenshot drives the harness, then hands over to SavePicture, which draws a frame,
 * reads it back and writes it.
 */
#include "hosts/desktop/screenshot.h"

#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "hosts/desktop/surface.h"
#include "hosts/desktop/window_facts.h"

namespace temple::desktop {

engine::Harness::Options FixedSteps(SDL_Window* window) {
  const WindowSize size = SizeOf(window);
  engine::Harness::Options fixed;
  fixed.step = 1.0f / static_cast<float>(FrameRate());
  fixed.screenWidth = size.width;
  fixed.screenHeight = size.height;
  return fixed;
}

bool SavePicture(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& file) {
  const WindowSize size = SizeOf(window);
  SDL_PumpEvents();
  frames.Draw(size.width, size.height);
  const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
  // The surface has to match the drawn size and the format asked for, as SDL writes straight into
  // its rows.
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    std::cerr << "temple: cannot read the window back: " << SDL_GetError() << "\n";
    return false;
  }
  if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    std::cerr << "temple: cannot write " << file << ": " << IMG_GetError() << "\n";
    return false;
  }
  return true;
}

bool Screenshot(SDL_Window* window, SDL_Renderer* renderer, FrameRenderer& frames, const std::filesystem::path& file,
                float seconds) {
  const engine::Harness::Options fixed = FixedSteps(window);
  engine::Harness driver(fixed);
  driver.Frames(1);  // start-up runs in the first frame, so there is always one
  // The first frame has used one step: at 50 frames a second, 1 second leaves 0.98. Zero seconds
  // would go negative, hence the floor.
  driver.Seconds(std::max(0.0f, seconds - fixed.step));
  return SavePicture(window, renderer, frames, file);
}

}  // namespace temple::desktop
