#pragma once
// Which way a slider or scrollbar grows, and the two sums both need: how far along a
// point lies, and placing a part (fill, handle) over a stretch of the track.
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Params;
SlideDirection ReadSlideDirection(const Params& params, SlideDirection fallback);
// 0 at the start of the track, 1 at its end, clamped.
float FractionAlong(SlideDirection direction, const Rect& track, Vector2 local);
// Anchors the part over [from, to] of its parent along the direction and across the
// whole of it the other way. A fill is fitted to its anchors; a handle keeps its size.
void PlaceAlong(RectTransform& part, SlideDirection direction, float from, float to, bool fit);

}  // namespace engine
