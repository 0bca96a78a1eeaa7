#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite.h"

namespace engine {
namespace {

struct Segment {
  float from, to;      // fractions of the element
  float uvFrom, uvTo;  // fractions of the sprite
};

// One axis: the low border, the middle (stretched or repeated), the high border.
// Neighbouring segments share the very same edge value, so that nothing shows between
// them however the renderer rounds.
std::vector<Segment> Split(float length, float spriteLength, float low, float high, bool tile) {
  std::vector<Segment> out;
  if (length <= 0 || spriteLength <= 0) return out;
  low = std::clamp(low, 0.0f, spriteLength);
  high = std::clamp(high, 0.0f, spriteLength - low);
  // Borders wider than the element shrink together.
  const float shrink = low + high > length ? length / (low + high) : 1;
  const float a = low * shrink, b = high * shrink;
  const float uvLow = low / spriteLength, uvHigh = 1 - high / spriteLength;
  const float middleFrom = a / length, middleTo = b > 0 ? (length - b) / length : 1;
  if (a > 0) out.push_back({0, middleFrom, 0, uvLow});
  const float middle = length - a - b;
  const float tileLength = spriteLength - low - high;
  if (middle > 0 && tileLength > 0) {
    if (!tile) {
      out.push_back({middleFrom, middleTo, uvLow, uvHigh});
    } else {
      const float step = std::max(tileLength, middle / static_cast<float>(kMostTilesPerAxis));
      float from = middleFrom;
      for (float at = 0; at < middle - 1e-4f; at += step) {
        const float span = std::min(step, middle - at);
        const float to = at + step >= middle - 1e-4f ? middleTo : (a + at + span) / length;
        out.push_back({from, to, uvLow, uvLow + (uvHigh - uvLow) * span / step});
        from = to;
      }
    }
  }
  if (b > 0) out.push_back({middleTo, 1, uvHigh, 1});
  return out;
}

std::vector<ImageCell> Cells(Vector2 size, const Sprite& sprite, bool tile) {
  const auto xs = Split(size.x, sprite.size.x, sprite.border.x, sprite.border.z, tile);
  const auto ys = Split(size.y, sprite.size.y, sprite.border.y, sprite.border.w, tile);
  std::vector<ImageCell> cells;
  cells.reserve(xs.size() * ys.size());
  for (const Segment& y : ys)
    for (const Segment& x : xs) cells.push_back({{x.from, y.from}, {x.to, y.to}, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
  return cells;
}

}  // namespace

std::vector<ImageCell> SlicedCells(Vector2 elementSize, const Sprite& sprite) { return Cells(elementSize, sprite, false); }
std::vector<ImageCell> TiledCells(Vector2 elementSize, const Sprite& sprite) { return Cells(elementSize, sprite, true); }

}  // namespace engine
