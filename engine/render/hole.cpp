/*
 * Works out the shape an overlay material cuts. ScreenHole reads it from the material's properties
 * in canvas units and turns it into screen pixels. Contains then tests a point against it and
 * Contour gives its edge as points, so for such a hole both work in screen pixels.
 */
#include "engine/render/hole.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Hole::Contains(Vector2 point) const {
  const Vector2 d{std::abs(point.x - center.x), std::abs(point.y - center.y)};
  if (shape == HoleShape::Circle) return d.SqrMagnitude() <= halfSize.x * halfSize.x;
  if (shape != HoleShape::Rectangle || d.x > halfSize.x || d.y > halfSize.y) return false;
  // Within a corner's square only the quarter circle is open.
  const Vector2 inner{halfSize.x - corner, halfSize.y - corner};
  if (d.x <= inner.x || d.y <= inner.y) return true;
  // With half size (50, 30) and corner 10, inner is (40, 20). A point (46, 26) from the centre
  // leaves (6, 6), 72 against 100, and is inside; (48, 28) leaves (8, 8), 128, and is not.
  return (d - inner).SqrMagnitude() <= corner * corner;
}

std::vector<Vector2> Hole::Contour(float outset, int points) const {
  std::vector<Vector2> out;
  out.reserve(static_cast<size_t>(points));
  if (shape == HoleShape::Circle) {
    const float r = halfSize.x + outset;
    for (int i = 0; i < points; ++i) {
      const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
      out.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    return out;
  }
  // Four quarter arcs about the corners' centres, each from one edge to the next.
  const int perCorner = std::max(1, points / 4);
  const Vector2 inner{halfSize.x - corner, halfSize.y - corner};
  const float r = corner + outset;
  const Vector2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int c = 0; c < 4; ++c) {
    const Vector2 at{center.x + signs[c].x * inner.x, center.y + signs[c].y * inner.y};
    for (int i = 0; i < perCorner; ++i) {
      // Corner c covers the quarter turn that starts at c * 90 degrees, which is why the signs go
      // round counter-clockwise. With 8 points each corner gets 2, at its arc's two ends; a single
      // point goes to the middle.
      const float t = perCorner == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(perCorner - 1);
      const float a = (static_cast<float>(c) + t) * 3.14159265f / 2;
      out.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
    }
  }
  return out;
}

std::optional<Hole> ScreenHole(const Graphic& graphic) {
  const Material* material = graphic.material().get();
  if (!material || material->shader().hole() == HoleShape::None) return std::nullopt;
  const Canvas* canvas = graphic.canvas();
  if (!canvas) return std::nullopt;
  Hole hole;
  hole.shape = material->shader().hole();
  const Vector4 c = material->GetVector("_Center");
  const Vector2 half = hole.shape == HoleShape::Circle
                           ? Vector2{material->GetFloat("_Slider"), material->GetFloat("_Slider")}
                           : Vector2{material->GetFloat("_SliderX"), material->GetFloat("_SliderY")};
  // Written as a negation so that NaN is refused too. A size the shader does not declare reads as
  // 0 and also ends here.
  if (!(half.x > 0 && half.y > 0)) return std::nullopt;
  // Canvas units to screen pixels: interface world space is the screen, seen through
  // the canvas's camera when it has one.
  const Transform& space = canvas->gameObject().transform();
  const InterfaceCamera* camera = canvas->worldCamera();
  auto toScreen = [&](Vector2 local) {
    const Vector3 world = space.TransformPoint({local.x, local.y, 0});
    const Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
    return Vector2{s.x, s.y};
  };
  hole.center = toScreen({c.x, c.y});
  // The length in pixels of one canvas unit along x. This one scale serves both axes, so it fits a
  // canvas scaled equally in x and y.
  const float scale = (toScreen({c.x + 1, c.y}) - hole.center).Magnitude();
  hole.halfSize = half * scale;
  hole.corner = std::clamp(material->GetFloat("_Corner") * scale, 0.0f, std::min(hole.halfSize.x, hole.halfSize.y));
  hole.feather = std::max(0.0f, material->GetFloat("_Feather") * scale);
  return hole;
}

}  // namespace engine
