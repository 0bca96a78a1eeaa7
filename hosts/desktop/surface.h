#pragma once
// An SDL surface that frees itself.
#include <SDL.h>

#include <memory>

namespace temple::desktop {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace temple::desktop
