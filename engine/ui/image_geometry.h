#pragma once
// How a sliced or tiled image covers its rectangle: cells, each a part of the element's
// rectangle showing a part of the sprite, both as fractions of their whole (0..1 from
// the lower left). One sprite pixel is one interface unit.
//
// Sliced: the sprite's border (left, bottom, right, top pixels) keeps its size at the
// edges and corners while the middle stretches; when the rectangle is smaller than two
// borders, both shrink alike. Tiled: the middle repeats at its own size instead of
// stretching (the last tile cut off), and so do the edges along their length; a sprite
// without a border tiles whole.
#include <vector>

#include "engine/math.h"

namespace engine {

struct Sprite;

struct ImageCell {
  Vector2 min, max;      // in the element's rectangle
  Vector2 uvMin, uvMax;  // in the sprite
};

// A tiled axis never holds more than this many tiles; beyond it the tiles grow.
inline constexpr int kMostTilesPerAxis = 64;

std::vector<ImageCell> SlicedCells(Vector2 elementSize, const Sprite& sprite);
std::vector<ImageCell> TiledCells(Vector2 elementSize, const Sprite& sprite);

}  // namespace engine
