// Placeholder shapes and image fills: how much of the square each covers, and where.
#include "hosts/desktop/shape_geometry.h"

#include <gtest/gtest.h>

namespace temple::desktop {
namespace {

using engine::FillMethod;
using engine::SpriteShape;
using engine::Vector2;

// The area and balance point of a set of polygons, in units of the square they lie in.
struct Moments {
  float area = 0;
  Vector2 centroid;
};

// Shoelace sums over the edges: each adds cross / 2 to the area and (a + b) * cross / 6 to the
// centroid's sums. Counter-clockwise pieces count positive and clockwise ones negative. Pieces are
// simply added, so an overlap would count twice. The unit square has crosses 0, 1, 1, 0: area 1,
// cx = (2 + 1) / 6 = 0.5.
Moments Measure(const std::vector<Polygon>& pieces) {
  Moments m;
  float cx = 0, cy = 0;
  for (const Polygon& p : pieces)
    for (size_t i = 0; i < p.size(); ++i) {
      const Vector2 a = p[i], b = p[(i + 1) % p.size()];
      const float cross = a.x * b.y - b.x * a.y;
      m.area += cross / 2;
      cx += (a.x + b.x) * cross / 6;
      cy += (a.y + b.y) * cross / 6;
    }
  // Without area there is nothing to divide by; the centroid keeps its default, which the
  // "nothing" case compares with {0, 0}.
  if (m.area > 0) m.centroid = {cx / m.area, cy / m.area};
  return m;
}

const std::vector<Polygon> kSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

TEST(ShapePolygons, EveryShapeIsCounterClockwiseInsideTheSquare) {
  struct Case {
    SpriteShape shape;
    float area;
  } cases[] = {{SpriteShape::Rectangle, 1},   {SpriteShape::RoundedRectangle, 0.95f}, {SpriteShape::Circle, 0.785f},
               {SpriteShape::Diamond, 0.5f},  {SpriteShape::Triangle, 0.5f},          {SpriteShape::Hexagon, 0.75f},
               {SpriteShape::Star, 0.28f}};
  for (const Case& c : cases) {
    // The shape is asked for at 200 x 100, yet its points must come back as fractions of the
    // square, from 0 to 1.
    const auto pieces = ShapePolygons(c.shape, {200, 100});
    for (const Polygon& piece : pieces) {
      // Each piece is measured alone, since a clockwise one would only lower the sum and could
      // pass within the tolerance.
      EXPECT_GT(Measure({piece}).area, 0) << SpriteShapeName(c.shape);
      for (const Vector2& p : piece) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 1 + 1e-4f);
        EXPECT_GE(p.y, -1e-4f);
        EXPECT_LE(p.y, 1 + 1e-4f);
      }
    }
    // A circle covers pi / 4 = 0.785 of its square; the tolerance leaves room for curves made of
    // straight edges.
    EXPECT_NEAR(Measure(pieces).area, c.area, 0.03f) << SpriteShapeName(c.shape);
  }
}

TEST(ClipToFill, ShowsTheFilledPartFromItsOrigin) {
  // The centroid tells which part is kept where areas are equal. For all but the lower right
  // quarter it is what remains of the square: x = (0.5 - 0.25 * 0.75) / 0.75 = 5/12 and y = (0.5 -
  // 0.25 * 0.25) / 0.75 = 7/12.
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 centroid;
  } cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.25f, 0.25f, {0.5f, 0.125f}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.875f}},
      // Clockwise from the bottom, a quarter turn covers the lower left quarter.
      {"radial 360 clockwise from the bottom", FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
      {"radial 360 anticlockwise from the bottom", FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
      {"radial 360 clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
      {"radial 360, all but the lower right quarter", FillMethod::Radial360, 0, true, 0.75f, 0.75f,
       {5 / 12.0f, 7 / 12.0f}},
      // From the bottom edge's middle, clockwise starts at the left.
      {"radial 180 clockwise from the bottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
      // From the bottom left corner, clockwise starts upwards: half of it is the upper left triangle.
      {"radial 90 clockwise from the bottom left", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {1 / 3.0f, 2 / 3.0f}},
      {"nothing", FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
      {"everything", FillMethod::Radial360, 0, true, 1, 1, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    const Moments m = Measure(ClipToFill(kSquare, c.method, c.origin, c.clockwise, c.amount));
    EXPECT_NEAR(m.area, c.area, 1e-3f) << c.what;
    EXPECT_NEAR(m.centroid.x, c.centroid.x, 1e-3f) << c.what;
    EXPECT_NEAR(m.centroid.y, c.centroid.y, 1e-3f) << c.what;
  }
}

TEST(ClipToFill, CutsEachPieceOfAShape) {
  const auto star = ShapePolygons(SpriteShape::Star, {100, 100});
  const float whole = Measure(star).area;
  const Moments half = Measure(ClipToFill(star, FillMethod::Horizontal, 0, true, 0.5f));
  EXPECT_NEAR(half.area, whole / 2, 1e-3f);  // the star is symmetric about its upright
  // Half the area could be either side; a centroid left of the middle shows that the left one was
  // kept.
  EXPECT_LT(half.centroid.x, 0.5f);
}

}  // namespace
}  // namespace temple::desktop
