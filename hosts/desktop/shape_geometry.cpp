/*
 * Builds shapes and fill areas as convex polygons in the unit square and cuts them against each
 * other. ShapePolygons picks an outline, split into pieces where it is not convex. ClipToFill
 * turns a fill setting into regions and keeps what ClipConvex finds of each piece inside them.
 * Clipping takes the left side of an edge as inside, so clip polygons must run counter-clockwise.
 */
#include "hosts/desktop/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace temple::desktop {
namespace {

using engine::FillMethod;
using engine::Vector2;

constexpr float kPi = 3.14159265358979f;

Vector2 OnEllipse(Vector2 centre, Vector2 radius, float radians) {
  return {centre.x + radius.x * std::cos(radians), centre.y + radius.y * std::sin(radians)};
}

Polygon Ellipse(Vector2 pixels) {
  const float perimeter = kPi * (pixels.x + pixels.y);
  // More segments for larger sizes: 100 by 100 pixels gives 78. Width plus height under about 41
  // gets the least, 16, and over about 326 the most, 128.
  const int segments = std::clamp(static_cast<int>(perimeter / 8), 16, 128);
  Polygon circle;
  for (int i = 0; i < segments; ++i)
    circle.push_back(OnEllipse({0.5f, 0.5f}, {0.5f, 0.5f}, 2 * kPi * static_cast<float>(i) / static_cast<float>(segments)));
  return circle;
}

Polygon RoundedRectangle(Vector2 pixels) {
  const float radius = std::min({pixels.x, pixels.y}) * 0.25f;
  // Under one pixel the rounding would not show; leaving here also keeps a zero size from becoming
  // a divisor below.
  if (radius < 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vector2 r{radius / pixels.x, radius / pixels.y};
  const Vector2 corners[4] = {{1 - r.x, r.y}, {1 - r.x, 1 - r.y}, {r.x, 1 - r.y}, {r.x, r.y}};
  constexpr int kSteps = 6;
  Polygon shape;
  // Corners run bottom right, top right, top left, bottom left, each a quarter turn: c = 0 goes
  // from -90 to 0 degrees, c = 1 from 0 to 90. That keeps the outline counter-clockwise.
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kSteps; ++i)
      shape.push_back(OnEllipse(corners[c], r, (static_cast<float>(c) - 1 + static_cast<float>(i) / kSteps) * kPi / 2));
  return shape;
}

// A star is not convex, so it comes as a pentagon in the middle and five triangles for the points.
std::vector<Polygon> Star() {
  constexpr float kInner = 0.19f, kOuter = 0.5f;
  const Vector2 centre{0.5f, 0.47f};
  Polygon inner, outer;
  for (int i = 0; i < 5; ++i) {
    const float up = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
    outer.push_back(OnEllipse(centre, {kOuter, kOuter}, up));
    inner.push_back(OnEllipse(centre, {kInner, kInner}, up + kPi / 5));
  }
  std::vector<Polygon> pieces{inner};
  // Inner corner i lies 36 degrees past tip i, and (i + 4) % 5 is the one before it, wrapping from
  // 0 to 4.
  for (size_t i = 0; i < 5; ++i) pieces.push_back({inner[(i + 4) % 5], outer[i], inner[i]});
  return pieces;
}

// Positive when p is left of the line from a to b, zero on it, negative to the right.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Vector2 Crossing(Vector2 p, Vector2 q, Vector2 a, Vector2 b) {
  const float dp = Cross(a, b, p), dq = Cross(a, b, q);
  // The caller passes p and q from opposite sides, so the divisor is not zero. Distances 1 and -3
  // give t = 0.25.
  const float t = dp / (dp - dq);
  return p + (q - p) * t;
}

float SignedArea(const Polygon& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// A wedge around `centre` from `startDegrees` turning `sweepDegrees` (negative:
// clockwise), in convex parts of at most a right angle; long enough to reach past the
// unit square from any point in it.
std::vector<Polygon> Wedge(Vector2 centre, float startDegrees, float sweepDegrees) {
  // The far side of a right-angle part is a straight chord, 4 x cos 45 or about 2.83 from the
  // centre, still beyond the square's diagonal of 1.41.
  constexpr float kReach = 4;
  std::vector<Polygon> parts;
  const int count = std::max(1, static_cast<int>(std::ceil(std::abs(sweepDegrees) / 90.0f)));
  for (int i = 0; i < count; ++i) {
    float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(count)) * engine::kDeg2Rad;
    float b = (startDegrees + sweepDegrees * static_cast<float>(i + 1) / static_cast<float>(count)) * engine::kDeg2Rad;
    if (sweepDegrees < 0) std::swap(a, b);
    parts.push_back({centre, OnEllipse(centre, {kReach, kReach}, a), OnEllipse(centre, {kReach, kReach}, b)});
  }
  return parts;
}

std::vector<Polygon> FillRegion(FillMethod method, int origin, bool clockwise, float amount) {
  // The second modulo brings negative origins into range: -1 becomes 3.
  const int o = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Horizontal:
      return {o == 0 ? Polygon{{0, 0}, {amount, 0}, {amount, 1}, {0, 1}}
                     : Polygon{{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}}};
    case FillMethod::Vertical:
      return {o == 0 ? Polygon{{0, 0}, {1, 0}, {1, amount}, {0, amount}}
                     : Polygon{{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}}};
    case FillMethod::Radial90: {
      // Origins: bottom left, top left, top right, bottom right.
      const Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      // The direction from the corner into the square. Origin 0 has 45, so a clockwise fill starts
      // at 90, up the left edge, and at half amount stops at 45.
      const float inward = 45.0f - 90.0f * static_cast<float>(o);
      return Wedge(pivots[o], clockwise ? inward + 45 : inward - 45, (clockwise ? -90.0f : 90.0f) * amount);
    }
    case FillMethod::Radial180: {
      // Origins: bottom, left, top, right.
      const Vector2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      // From the middle of a side the fill covers a half turn: origin 0 clockwise starts at 180
      // and at half amount stops straight up, at 90.
      const float inward = 90.0f - 90.0f * static_cast<float>(o);
      return Wedge(pivots[o], clockwise ? inward + 90 : inward - 90, (clockwise ? -180.0f : 180.0f) * amount);
    }
    case FillMethod::Radial360: {
      // Origins: bottom, right, top, left.
      const float start = -90.0f + 90.0f * static_cast<float>(o);
      return Wedge({0.5f, 0.5f}, start, (clockwise ? -360.0f : 360.0f) * amount);
    }
  }
  return {};
}

}  // namespace

// Cuts the subject by one clip edge after another, each pass working on what the last one left.
// The subject keeps its winding.
Polygon ClipConvex(const Polygon& subject, const Polygon& clip) {
  Polygon out = subject;
  for (size_t e = 0; e < clip.size() && !out.empty(); ++e) {
    const Vector2 a = clip[e], b = clip[(e + 1) % clip.size()];
    Polygon in = std::move(out);
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
      const Vector2 p = in[i], q = in[(i + 1) % in.size()];
      const bool pIn = Cross(a, b, p) >= 0, qIn = Cross(a, b, q) >= 0;
      if (pIn) out.push_back(p);
      if (pIn != qIn) out.push_back(Crossing(p, q, a, b));
    }
  }
  // One or two points left over enclose no area and count as nothing.
  return out.size() >= 3 ? out : Polygon{};
}

std::vector<Polygon> ShapePolygons(engine::SpriteShape shape, Vector2 pixels) {
  using engine::SpriteShape;
  switch (shape) {
    case SpriteShape::Rectangle:
      return {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    case SpriteShape::RoundedRectangle:
      return {RoundedRectangle(pixels)};
    case SpriteShape::Circle:
      return {Ellipse(pixels)};
    case SpriteShape::Diamond:
      return {{{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}};
    case SpriteShape::Triangle:
      return {{{0, 0}, {1, 0}, {0.5f, 1}}};
    case SpriteShape::Hexagon:
      return {{{0.5f, 0}, {1, 0.25f}, {1, 0.75f}, {0.5f, 1}, {0, 0.75f}, {0, 0.25f}}};
    case SpriteShape::Star:
      return Star();
  }
  return {};
}

std::vector<Polygon> ClipToFill(const std::vector<Polygon>& pieces, FillMethod method, int origin, bool clockwise,
                                float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // A full image gets its pieces back unchanged, so DrawImage still recognises the whole square
  // and allows a label.
  if (amount >= 1) return pieces;
  std::vector<Polygon> out;
  if (amount <= 0) return out;
  for (Polygon region : FillRegion(method, origin, clockwise, amount)) {
    // A clockwise region would have ClipConvex keep the wrong side of its edges.
    if (SignedArea(region) < 0) std::reverse(region.begin(), region.end());
    for (const Polygon& piece : pieces)
      if (Polygon part = ClipConvex(piece, region); !part.empty()) out.push_back(std::move(part));
  }
  return out;
}

}  // namespace temple::desktop
