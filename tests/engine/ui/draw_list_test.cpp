/*
 * Checks which elements reach the UI draw list, in what order, and with what clip and scale. The
 * tree holds a background, a masked view with one active and one inactive child, and a raw image
 * on top. Items are expected in tree order and in screen pixels, so the halved screen shows up in
 * every measured number.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

TEST_F(UiTest, TheDrawListFollowsTheTreeAndClipsToMasks) {
  auto* canvas = MakeCanvas({Node("Back", {{{"type", "RectTransform"}, {"stretch", true}}, {{"type", "Image"}, {"color", "#203040"}}}),
                             Node("View", {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}}, {{"type", "Image"}}, {{"type", "Mask"}, {"showMaskGraphic", false}}},
                                  {Node("Wide", {{{"type", "RectTransform"}, {"sizeDelta", {1000, 50}}}, {{"type", "Text"}, {"text", "hi"}, {"fontSize", 30}}}),
                                   Node("Gone", {{{"type", "RectTransform"}}, {{"type", "Image"}}})}),
                             Node("Top", {{{"type", "RectTransform"}, {"sizeDelta", {10, 10}}}, {{"type", "RawImage"}, {"texture", "video"}}})},
                            0);
  canvas->Find("View/Gone")->SetActive(false);
  engine::Screen::SetSize(540, 960);
  const auto items = engine::CollectUiDrawList();
  ASSERT_EQ(items.size(), 3u) << "the mask's own graphic and inactive objects are not drawn";
  EXPECT_EQ(items[0].image->gameObject().name(), "Back");
  EXPECT_EQ(items[0].corners[2], (engine::Vector2{540, 960}));
  ASSERT_NE(items[1].text, nullptr);
  EXPECT_TRUE(items[1].clipped);
  // At half scale the 200 x 200 view is 100 x 100 pixels around the screen's middle at 270, 480,
  // so it starts at 220, 430. The wider text inside is cut to that.
  EXPECT_EQ(items[1].clip, (engine::Rect{220, 430, 100, 100}));
  EXPECT_FLOAT_EQ(items[1].pixelScale, 0.5f) << "the canvas is drawn at half size";
  EXPECT_EQ(items[2].rawImage->texture(), "video");
  EXPECT_FALSE(items[2].clipped);
}
