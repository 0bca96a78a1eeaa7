// How sliced and tiled images cut their sprite over their rectangle.
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"

using engine::ImageCell;
using engine::Vector2;

namespace {

engine::Sprite Framed(Vector2 size, engine::Vector4 border) {
  engine::Sprite s;
  s.size = size;
  s.border = border;
  return s;
}

// Column edges of a grid of cells, in element units and in sprite pixels.
struct Column {
  float from, to, uvFrom, uvTo;
};
std::vector<Column> Columns(const std::vector<ImageCell>& cells, float width, float spriteWidth) {
  std::vector<Column> out;
  for (const ImageCell& c : cells)
    if (c.min.y == 0) out.push_back({c.min.x * width, c.max.x * width, c.uvMin.x * spriteWidth, c.uvMax.x * spriteWidth});
  return out;
}

void ExpectColumns(const std::vector<Column>& actual, const std::vector<Column>& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].from, expected[i].from, 1e-3f) << what << " column " << i;
    EXPECT_NEAR(actual[i].to, expected[i].to, 1e-3f) << what << " column " << i;
    EXPECT_NEAR(actual[i].uvFrom, expected[i].uvFrom, 1e-3f) << what << " column " << i;
    EXPECT_NEAR(actual[i].uvTo, expected[i].uvTo, 1e-3f) << what << " column " << i;
  }
}

}  // namespace

TEST(ImageGeometry, SlicingKeepsTheBorderAndStretchesTheMiddle) {
  // 100 × 60 pixels with a border of 20 left, 10 bottom, 30 right and 15 top.
  const engine::Sprite frame = Framed({100, 60}, {20, 10, 30, 15});
  struct Case {
    const char* what;
    Vector2 size;
    std::vector<Column> columns;
    size_t rows;
  } cases[] = {
      {"wider than the sprite", {300, 120}, {{0, 20, 0, 20}, {20, 270, 20, 70}, {270, 300, 70, 100}}, 3},
      {"exactly the borders", {50, 25}, {{0, 20, 0, 20}, {20, 50, 70, 100}}, 2},
      // 25 units for 50 pixels of border: both halve, and there is no middle.
      {"narrower than the borders", {25, 120}, {{0, 10, 0, 20}, {10, 25, 70, 100}}, 3},
  };
  for (const Case& c : cases) {
    const auto cells = engine::SlicedCells(c.size, frame);
    ExpectColumns(Columns(cells, c.size.x, frame.size.x), c.columns, c.what);
    EXPECT_EQ(cells.size(), c.columns.size() * c.rows) << c.what;
  }
  // The top row keeps its 15 pixels however tall the element.
  const auto tall = engine::SlicedCells({300, 600}, frame);
  EXPECT_NEAR((tall.back().max.y - tall.back().min.y) * 600, 15, 1e-3f);
  EXPECT_NEAR(tall.back().uvMin.y, 45.0f / 60, 1e-5f);
}

TEST(ImageGeometry, TilingRepeatsAtNativeSizeAndCutsTheLastTile) {
  const auto whole = engine::TiledCells({250, 60}, Framed({100, 60}, {}));
  ExpectColumns(Columns(whole, 250, 100), {{0, 100, 0, 100}, {100, 200, 0, 100}, {200, 250, 0, 50}}, "no border");
  EXPECT_EQ(whole.size(), 3u);

  // A border stays at the edges and only the 40-pixel middle repeats.
  const auto framed = engine::TiledCells({150, 60}, Framed({100, 60}, {20, 0, 40, 0}));
  ExpectColumns(Columns(framed, 150, 100), {{0, 20, 0, 20}, {20, 60, 20, 60}, {60, 100, 20, 60}, {100, 110, 20, 30}, {110, 150, 60, 100}},
                "border");

  // A one-pixel sprite over a wide element: no more tiles than the cap, still covering it.
  const auto fine = engine::TiledCells({1000, 1}, Framed({1, 1}, {}));
  EXPECT_LE(fine.size(), static_cast<size_t>(engine::kMostTilesPerAxis));
  EXPECT_FLOAT_EQ(fine.back().max.x, 1);
  EXPECT_TRUE(engine::TiledCells({0, 10}, Framed({10, 10}, {})).empty());
}
