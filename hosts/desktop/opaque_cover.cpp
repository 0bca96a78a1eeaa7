/*
 * Walks the draw list backwards from the item painted last and stops at the first that hides the
 * window. Tests on the item, its corners and its image come before the question to SpritePainter,
 * which may have to read a file.
 */
#include "hosts/desktop/opaque_cover.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace temple::desktop {
namespace {

// An upright rectangle holding the whole window, corners in screen pixels.
bool HoldsTheWindow(const std::array<engine::Vector2, 4>& corners, int width, int height) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // The comparison is exact, so a slightly turned rectangle is refused; the cost is only that what
  // lies beneath gets drawn.
  const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
                       corners[1].y == corners[2].y;
  return upright && left <= 0 && bottom <= 0 && right >= static_cast<float>(width) && top >= static_cast<float>(height);
}

}  // namespace

std::optional<size_t> OpaqueCover(const std::vector<engine::UiDrawItem>& items, int windowWidth, int windowHeight,
                                  SpritePainter& sprites) {
  // The index is tested before it is lowered, so an unsigned zero never wraps and an empty list
  // finds nothing.
  for (size_t i = items.size(); i-- > 0;) {
    const engine::UiDrawItem& item = items[i];
    if (!item.image || item.hole || item.clipped || !HoldsTheWindow(item.corners, windowWidth, windowHeight)) continue;
    const engine::Image& image = *item.image;
    if (image.type() != engine::ImageType::Simple || image.preserveAspect() || image.color().a < 1) continue;
    const engine::Sprite* sprite = image.sprite().get();
    if (!sprite || sprites.IsOpaque(*sprite)) return i;
  }
  return std::nullopt;
}

}  // namespace temple::desktop
