/*
 * Draws a coloured area with a hole as a triangle mesh around the hole's outline. Three contours,
 * at the hole's edge, at the end of its feather and beyond the area's farthest corner, are joined
 * into two bands: the first fades in, the second is solid. The mesh overshoots the area, and the
 * painter's clip trims it.
 */
#include "hosts/desktop/hole_painter.h"

#include <algorithm>

namespace temple::desktop {
namespace {

constexpr int kContourPoints = 96;  // smooth enough for a hole as large as the screen

}  // namespace

void HolePainter::Draw(const engine::Hole& hole, const std::array<engine::Vector2, 4>& corners, engine::Color color,
                       const engine::Rect* clip) {
  engine::Vector2 lo = corners[0], hi = corners[0];
  for (const engine::Vector2& c : corners) lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)}, hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  engine::Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  if (clip) {
    const float x0 = std::max(bounds.x, clip->x), y0 = std::max(bounds.y, clip->y);
    const float x1 = std::min(bounds.max().x, clip->max().x), y1 = std::min(bounds.max().y, clip->max().y);
    // Where the element and the clip do not meet, the size becomes 0 rather than negative and the
    // return below skips the drawing.
    bounds = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  if (bounds.width <= 0 || bounds.height <= 0) return;
  // Far enough out that the last ring covers the whole element.
  float reach = 0;
  for (const engine::Vector2& c : {bounds.min(), bounds.max(), engine::Vector2{bounds.x, bounds.max().y},
                                   engine::Vector2{bounds.max().x, bounds.y}})
    reach = std::max(reach, (c - hole.center).Magnitude());
  const engine::Color clear{color.r, color.g, color.b, 0};
  const std::vector<std::vector<engine::Vector2>> rings{hole.Contour(0, kContourPoints),
                                                        hole.Contour(hole.feather, kContourPoints),
                                                        hole.Contour(reach + hole.feather, kContourPoints)};
  points_.clear();
  triangles_.clear();
  const int n = kContourPoints;
  // Without a feather the first two rings coincide, so the hole's edge takes the full colour and
  // stays sharp.
  for (size_t r = 0; r < rings.size(); ++r)
    for (const engine::Vector2& p : rings[r]) points_.push_back({p, r == 0 && hole.feather > 0 ? clear : color});
  for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r)
    for (int i = 0; i < n; ++i) {
      // The indices rely on kContourPoints points in each ring, matched by position. The modulo
      // closes the ring: with r = 0 and i = 95, a = 95, b = 0, c = 191 and d = 96.
      const int a = r * n + i, b = r * n + (i + 1) % n, c = (r + 1) * n + i, d = (r + 1) * n + (i + 1) % n;
      triangles_.insert(triangles_.end(), {a, b, d, a, d, c});
    }
  // This clip stays set afterwards; InterfaceRenderer::Draw sets its own before the next item.
  painter_.Clip(&bounds);
  painter_.Shade(points_, triangles_);
}

}  // namespace temple::desktop
