#pragma once
// Smaller copies of a sprite's image, so that art drawn far below its native size is
// sampled from a copy near the size it is drawn at: the renderers sample the nearest
// pixel, which would break thin outlines apart. The software renderer (the screenshots')
// takes copies each half the one before; the accelerated one a finer chain, four copies to
// each halving, so that what it keeps is at most a fifth larger each way than drawn.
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

// Shrunk to `width` × `height` pixels (at most its own size): each pixel the mean of the
// part of the image it covers, partly covered pixels in part, colours weighted by alpha as
// in Halve.
Pixels Shrink(const Pixels& image, int width, int height);

// The finer chain: how many copies a `full` image has, the size of copy `level` (each
// 2^-1/4 of the one before, rounded down, at least 1 pixel), and the copy a drawing at
// `drawn` pixels takes: the smallest still at least that large on both axes.
int FineLevels(engine::Vector2 full);
engine::Vector2 FineLevelSize(engine::Vector2 full, int level);
int FineLevel(engine::Vector2 full, engine::Vector2 drawn);

}  // namespace temple::desktop
