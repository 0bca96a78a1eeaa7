#pragma once
// The hole an overlay material cuts: a rectangle with rounded corners or a circle, clear
// inside, with a soft edge fading to the overlay's colour outside it. The same shape
// says where the overlay takes pointer hits (outside the hole only) and what the
// renderer draws.
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/shader.h"

namespace engine {

class Graphic;

struct Hole {
  HoleShape shape = HoleShape::None;
  Vector2 center;
  Vector2 halfSize;  // a circle's radius in both
  float corner = 0;  // a rectangle's corner radius, at most its smaller half size
  float feather = 0;  // width of the soft edge outside the hole

  // On the edge counts as inside.
  bool Contains(Vector2 point) const;
  // The edge moved outward by `outset`, as `points` points (a multiple of 4) going
  // counter-clockwise; every outset gives the same count, point i of one facing point i
  // of another, so that rings between two outsets can be drawn.
  std::vector<Vector2> Contour(float outset, int points) const;
};

// The hole the graphic's material cuts, in screen pixels; none when its material cuts
// none (no material, a plain shader, or a hole of no size).
std::optional<Hole> ScreenHole(const Graphic& graphic);

}  // namespace engine
