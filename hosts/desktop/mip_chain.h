#pragma once
// Smaller copies of a sprite's image, each half the one before, so that art drawn far
// below its native size is sampled from a copy near the size it is drawn at: the
// software renderer samples the nearest pixel, which would break thin outlines apart.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace temple::desktop {

// Pixels as 32-bit ARGB words, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
};

// Half the size (rounded down, at least 1 pixel). Each pixel is the mean of the ones it
// covers, their colours weighted by their alpha, so that the colour of transparent
// pixels never darkens an edge.
Pixels Halve(const Pixels& image);

// The level to draw from when a chain of `levels`, whose first is `full` pixels, is
// drawn at `drawn` pixels: the smallest level still at least that large on both axes.
int MipLevel(engine::Vector2 full, engine::Vector2 drawn, int levels);

}  // namespace temple::desktop
