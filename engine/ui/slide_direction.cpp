/*
 * Maps all four directions onto one axis: fractions are counted from the left or the lower y edge
 * and flipped for RightToLeft and TopToBottom, a convention that reading a point and placing a
 * part must share if a handle is to follow the pointer.
 */
#include "engine/ui/slide_direction.h"

#include <algorithm>
#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

SlideDirection ReadSlideDirection(const Params& params, SlideDirection fallback) {
  return params.enumeration("direction", fallback,
                            {{"LeftToRight", SlideDirection::LeftToRight},
                             {"RightToLeft", SlideDirection::RightToLeft},
                             {"BottomToTop", SlideDirection::BottomToTop},
                             {"TopToBottom", SlideDirection::TopToBottom}});
}

float FractionAlong(SlideDirection direction, const Rect& track, Vector2 local) {
  const bool horizontal = direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  const float length = horizontal ? track.width : track.height;
  // A collapsed track has no length to divide by, so each point on it counts as the start.
  if (length <= 0) return 0;
  float f = horizontal ? (local.x - track.x) / length : (local.y - track.y) / length;
  // On a track 200 wide, a point 50 from the left is 0.25 for LeftToRight and 0.75 for
  // RightToLeft.
  if (direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom) f = 1 - f;
  return std::clamp(f, 0.0f, 1.0f);
}

void PlaceAlong(RectTransform& part, SlideDirection direction, float from, float to, bool fit) {
  const bool reversed = direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
  // Flipping also swaps the two ends, which keeps lo at or below hi: [0, 0.3] from the right
  // becomes anchors 0.7 to 1.
  const float lo = reversed ? 1 - to : from, hi = reversed ? 1 - from : to;
  const bool horizontal = direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  part.setAnchorMin(horizontal ? Vector2{lo, 0} : Vector2{0, lo});
  part.setAnchorMax(horizontal ? Vector2{hi, 1} : Vector2{1, hi});
  if (fit) part.setSizeDelta({0, 0});
  part.setAnchoredPosition({0, 0});
}

}  // namespace engine
