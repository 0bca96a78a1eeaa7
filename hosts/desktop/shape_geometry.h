#pragma once
// The outlines of the placeholder shapes and of filled images, as convex polygons in the
// element's unit square (0 to 1 across, 0 to 1 up), which the painter maps onto the
// element's corners on the screen.
#include <vector>

#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace temple::desktop {

using Polygon = std::vector<engine::Vector2>;  // convex, counter-clockwise

// The shape filling the unit square, as convex pieces. `pixels` is the size it is drawn
// at, so that rounded corners stay round and circles smooth on long or large elements.
std::vector<Polygon> ShapePolygons(engine::SpriteShape shape, engine::Vector2 pixels);

// The part of each piece that an image filled to `amount` shows.
std::vector<Polygon> ClipToFill(const std::vector<Polygon>& pieces, engine::FillMethod method, int origin,
                                bool clockwise, float amount);

// The part of `subject` inside `clip` (both convex).
Polygon ClipConvex(const Polygon& subject, const Polygon& clip);

}  // namespace temple::desktop
