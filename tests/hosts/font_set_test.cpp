// The sizes the desktop's fonts keep open: every size of a face the game's language reads
// in, only the latest few of a face it does not (a Chinese face holds megabytes a size).
#include "hosts/desktop/font_set.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/device.h"

namespace temple::desktop {
namespace {

TEST(FontSet, AFaceTheLanguageDoesNotReadKeepsOnlyItsLatestSizesOpen) {
  struct Case {
    engine::SystemLanguage language;
    FontFace face;
    size_t open;  // after asking for ten sizes
  };
  const Case cases[] = {
      {engine::SystemLanguage::English, FontFace::Latin, 10},
      {engine::SystemLanguage::English, FontFace::ChineseSimplified, 3},
      {engine::SystemLanguage::English, FontFace::Thai, 3},
      {engine::SystemLanguage::Chinese, FontFace::ChineseSimplified, 10},
      {engine::SystemLanguage::Chinese, FontFace::ChineseTraditional, 3},
      {engine::SystemLanguage::Japanese, FontFace::Japanese, 10},
      {engine::SystemLanguage::Thai, FontFace::Thai, 10},
  };
  const engine::SystemLanguage before = engine::Device::systemLanguage();
  ASSERT_EQ(TTF_Init(), 0);
  for (const Case& c : cases) {
    engine::Device::setSystemLanguage(c.language);
    FontSet fonts;
    if (!fonts.Has(c.face)) GTEST_SKIP() << FaceName(c.face) << " is not installed";
    for (int size = 20; size < 30; ++size) ASSERT_NE(fonts.Get(c.face, size), nullptr);
    EXPECT_EQ(fonts.OpenSizes(c.face), c.open) << FaceName(c.face) << " in language " << static_cast<int>(c.language);
    // The size asked for again is still open and still draws.
    TTF_Font* latest = fonts.Get(c.face, 29);
    int width = 0, height = 0;
    EXPECT_EQ(TTF_SizeUTF8(latest, "12", &width, &height), 0);
    EXPECT_GT(width, 0);
    EXPECT_EQ(fonts.OpenSizes(c.face), c.open);
  }
  TTF_Quit();
  engine::Device::setSystemLanguage(before);
}

}  // namespace
}  // namespace temple::desktop
