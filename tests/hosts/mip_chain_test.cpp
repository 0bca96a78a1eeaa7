// The smaller copies of sprite images: their pixels and which one a drawing takes.
#include "hosts/desktop/mip_chain.h"

#include <gtest/gtest.h>

namespace temple::desktop {
namespace {

// Colours are 0xAARRGGBB. Three of the test colours have full alpha (FF) or none, so a
// half-covered result shows up as alpha 0x80.
constexpr std::uint32_t kClear = 0x00000000, kRed = 0xFFC2452D, kInk = 0xFF3B2A20;

TEST(MipChain, HalvingAveragesByAlphaSoClearPixelsNeverDarkenAnEdge) {
  // A red edge beside transparent black: the half keeps the red, at half the cover.
  const Pixels edge{2, 2, {kRed, kClear, kRed, kClear}};
  // Alpha averages to (255 + 0 + 255 + 0) / 4 = 127.5, rounded to 0x80. Colour is weighted by
  // alpha, so the clear pixels add nothing and C2452D comes through whole; a plain average would
  // halve each channel.
  EXPECT_EQ(Halve(edge).argb, std::vector<std::uint32_t>{0x80C2452D});
  // Four solid pixels mix evenly.
  const Pixels mixed{2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}};
  EXPECT_EQ(Halve(mixed).argb, std::vector<std::uint32_t>{0xFF808080});
  // With no alpha at all there is no weight to divide by, and the result must still be plain
  // clear.
  EXPECT_EQ(Halve(Pixels{2, 2, {kClear, kClear, kClear, kClear}}).argb, std::vector<std::uint32_t>{kClear});
}

TEST(MipChain, HalvingRoundsDownAndAThinImageStaysOnePixelAcross) {
  // Width 3 halves to 1, so the red third column falls away and the result is pure ink. Height 1
  // would halve to 0 and is held at 1.
  const Pixels odd{3, 1, {kInk, kInk, kRed}};
  const Pixels half = Halve(odd);
  EXPECT_EQ(half.width, 1);
  EXPECT_EQ(half.height, 1) << "never less than one pixel";
  EXPECT_EQ(half.argb, std::vector<std::uint32_t>{kInk});
  // One pixel across, each result pixel mixes two rows: ink with ink, then red with red.
  const Pixels tall = Halve(Pixels{1, 4, {kInk, kInk, kRed, kRed}});
  EXPECT_EQ(tall.width, 1);
  EXPECT_EQ(tall.argb, (std::vector<std::uint32_t>{kInk, kRed}));
}

TEST(MipChain, ADrawingTakesTheSmallestCopyStillAtLeastItsSize) {
  // Copies halve from 400 x 88 to 200 x 44, then 100 x 22. A drawing of 150 x 40 still fits in
  // level 1 but not in level 2; 200 x 10 needs the 200 of level 1 although its height would allow
  // a smaller copy.
  struct Case {
    engine::Vector2 drawn;
    int level;
  } cases[] = {
      {{400, 88}, 0},   // native size or larger: the full image
      {{300, 66}, 0},   // between full and half: the full one, never a blurrier one
      {{200, 44}, 1},   // exactly half
      {{150, 40}, 1},
      {{100, 22}, 2},
      {{200, 10}, 1},   // the wider axis decides
      {{1, 1}, 5},      // never past the last copy
  };
  // The 6 is the number of copies, so the answers end at level 5.
  for (const Case& c : cases) EXPECT_EQ(MipLevel({400, 88}, c.drawn, 6), c.level) << c.drawn.x << " x " << c.drawn.y;
}

TEST(MipChain, ShrinkingAveragesTheAreaEachPixelCoversByAlpha) {
  const std::uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;
  struct Case {
    const char* what;
    Pixels image;
    int width, height;
    std::vector<std::uint32_t> shrunk;
  } cases[] = {
      {"one colour stays that colour", {3, 2, {kRed, kRed, kRed, kRed, kRed, kRed}}, 2, 1, {kRed, kRed}},
      {"a pixel split between two takes a share of each", {3, 1, {kBlack, kWhite, kWhite}}, 2, 1, {0xFF555555, kWhite}},
      {"clear pixels thin the cover but never darken the colour", {2, 1, {kRed, kClear}}, 1, 1, {0x80C2452D}},
      {"all clear stays clear", {2, 2, {kClear, kClear, kClear, kClear}}, 1, 1, {kClear}},
      {"its own size is the image itself", {2, 1, {kRed, kInk}}, 2, 1, {kRed, kInk}},
      {"never larger than the image", {2, 1, {kRed, kInk}}, 5, 3, {kRed, kInk}},
  };
  for (const Case& c : cases) {
    const Pixels shrunk = Shrink(c.image, c.width, c.height);
    EXPECT_EQ(shrunk.argb, c.shrunk) << c.what;
    // The pixel list alone would not show a wrong width or height; asking 5 x 3 of a 2 x 1 image
    // must report two pixels, not fifteen.
    EXPECT_EQ(static_cast<size_t>(shrunk.width) * static_cast<size_t>(shrunk.height), c.shrunk.size()) << c.what;
  }
}

TEST(MipChain, OnTheFinerChainADrawingTakesACopyAtMostAFifthLargerThanDrawn) {
  const engine::Vector2 full{650, 700};
  EXPECT_EQ(FineLevelSize(full, 0), full);
  EXPECT_EQ(FineLevelSize(full, 4), (engine::Vector2{325, 350})) << "four steps to a halving";
  EXPECT_EQ(FineLevelSize(full, FineLevels(full) - 1), (engine::Vector2{1, 1})) << "down to one pixel";
  for (const engine::Vector2 drawn : {engine::Vector2{367, 395}, engine::Vector2{650, 700}, engine::Vector2{900, 10},
                                      engine::Vector2{100, 90}, engine::Vector2{3, 2}}) {
    const int level = FineLevel(full, drawn);
    const engine::Vector2 kept = FineLevelSize(full, level);
    // The drawn size is capped at the full size on each axis, so 900 x 10 asks for a copy no wider
    // than 650.
    EXPECT_TRUE(kept.x >= std::min(drawn.x, full.x) && kept.y >= std::min(drawn.y, full.y))
        << drawn.x << " x " << drawn.y << ": never smaller than drawn";
    // The last copy has no smaller neighbour to compare with.
    if (level + 1 < FineLevels(full)) {
      const engine::Vector2 next = FineLevelSize(full, level + 1);
      EXPECT_TRUE(next.x < drawn.x || next.y < drawn.y) << drawn.x << " x " << drawn.y << ": the smallest such copy";
    }
    // Tiny drawings are left out because one pixel there is more than a fifth: 4 against 3 is
    // already a third larger.
    if (drawn.x <= full.x && drawn.y <= full.y && drawn.x > 8 && drawn.y > 8) {
      // The smaller ratio belongs to the axis that decided the level; the other may be far larger
      // when the drawing has a different shape from the image. Four even steps to a halving are
      // about 1.19 each, just inside 1.2.
      EXPECT_LE(std::min(kept.x / drawn.x, kept.y / drawn.y), 1.2f) << drawn.x << " x " << drawn.y;
    }
  }
}

}  // namespace
}  // namespace temple::desktop
