// The smaller copies of sprite images: their pixels and which one a drawing takes.
#include "hosts/desktop/mip_chain.h"

#include <gtest/gtest.h>

namespace temple::desktop {
namespace {

constexpr std::uint32_t kClear = 0x00000000, kRed = 0xFFC2452D, kInk = 0xFF3B2A20;

TEST(MipChain, HalvingAveragesByAlphaSoClearPixelsNeverDarkenAnEdge) {
  // A red edge beside transparent black: the half keeps the red, at half the cover.
  const Pixels edge{2, 2, {kRed, kClear, kRed, kClear}};
  EXPECT_EQ(Halve(edge).argb, std::vector<std::uint32_t>{0x80C2452D});
  // Four solid pixels mix evenly.
  const Pixels mixed{2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}};
  EXPECT_EQ(Halve(mixed).argb, std::vector<std::uint32_t>{0xFF808080});
  EXPECT_EQ(Halve(Pixels{2, 2, {kClear, kClear, kClear, kClear}}).argb, std::vector<std::uint32_t>{kClear});
}

TEST(MipChain, HalvingRoundsDownAndAThinImageStaysOnePixelAcross) {
  const Pixels odd{3, 1, {kInk, kInk, kRed}};
  const Pixels half = Halve(odd);
  EXPECT_EQ(half.width, 1);
  EXPECT_EQ(half.height, 1) << "never less than one pixel";
  EXPECT_EQ(half.argb, std::vector<std::uint32_t>{kInk});
  const Pixels tall = Halve(Pixels{1, 4, {kInk, kInk, kRed, kRed}});
  EXPECT_EQ(tall.width, 1);
  EXPECT_EQ(tall.argb, (std::vector<std::uint32_t>{kInk, kRed}));
}

TEST(MipChain, ADrawingTakesTheSmallestCopyStillAtLeastItsSize) {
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
  for (const Case& c : cases) EXPECT_EQ(MipLevel({400, 88}, c.drawn, 6), c.level) << c.drawn.x << " x " << c.drawn.y;
}

}  // namespace
}  // namespace temple::desktop
