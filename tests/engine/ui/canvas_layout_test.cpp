/*
 * Checks where rectangles land on screen once the canvas has been scaled to it. Each test builds a
 * small tree from JSON nodes, brings the canvas up to date where the screen differs, and compares
 * world corners with positions worked out by hand in pixels. Canvas units times the scale factor
 * give screen pixels, which is why most expected offsets carry a factor s. The later tests change
 * one rectangle directly and check how pivot, anchors, offsets and size affect each other.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

using engine::Canvas;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// One screen with the results expected of it. The scale times canvasSize gives back the screen
// size, so a new case must keep these in step: 1536 / 1440 = 2048 / 1920.
struct ScreenCase {
  int width, height;
  float match;
  float scale;
  Vector2 canvasSize;
};

class CanvasLayout : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

void ExpectCorner(const Vector3& corner, Vector2 expected) {
  EXPECT_NEAR(corner.x, expected.x, 0.01f);
  EXPECT_NEAR(corner.y, expected.y, 0.01f);
}

}  // namespace

TEST(CanvasScalerRule, KeepsTheWidthUpToNineBySixteenAndTheHeightBeyond) {
  // The switch lies at a width-to-height ratio of 9:16 = 0.5625. 1080 x 1920 sits exactly on it
  // and still gives 0, 720 x 1600 is 0.45, and 1536 x 2048 is 0.75 and gives 1.
  EXPECT_EQ(engine::CanvasScaler::MatchFor(1080, 1920), 0);
  EXPECT_EQ(engine::CanvasScaler::MatchFor(720, 1600), 0);
  EXPECT_EQ(engine::CanvasScaler::MatchFor(1536, 2048), 1);
  EXPECT_EQ(engine::CanvasScaler::MatchFor(1920, 1080), 1);
}

TEST_P(CanvasLayout, AnchorsFollowTheScaledCanvas) {
  const ScreenCase c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  auto* canvas = MakeCanvas(
      {Node("TopRight", {{{"type", "RectTransform"}, {"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}},
                          {"sizeDelta", {200, 100}}, {"anchoredPosition", {-20, -30}}}}),
       Node("BottomLeft", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}},
                            {"sizeDelta", {50, 50}}, {"anchoredPosition", {10, 10}}}}),
       Node("Full", {{{"type", "RectTransform"}, {"stretch", true}}}),
       Node("Centre", {{{"type", "RectTransform"}, {"sizeDelta", {300, 300}}}})},
      c.match);
  Canvas::ForceUpdateCanvases();

  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
  const Vector2 size = RectTransform::Of(*canvas)->size();
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);

  const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
  const auto topRight = RectTransform::Of(*canvas->Find("TopRight"))->GetWorldCorners();
  // Corners count from the lower left clockwise, so 2 is the upper right. The pivot sits there, 20
  // and 30 units in from the screen's corner; the opposite corner lies a further 200 and 100 units
  // away, giving 220 and 130.
  ExpectCorner(topRight[2], {w - 20 * s, h - 30 * s});
  ExpectCorner(topRight[0], {w - 220 * s, h - 130 * s});
  ExpectCorner(RectTransform::Of(*canvas->Find("BottomLeft"))->GetWorldCorners()[0], {10 * s, 10 * s});
  const auto full = RectTransform::Of(*canvas->Find("Full"))->GetWorldCorners();
  ExpectCorner(full[0], {0, 0});
  ExpectCorner(full[2], {w, h});
  // Corner 1 is the upper left, half of 300 units left of and above the middle of the screen.
  ExpectCorner(RectTransform::Of(*canvas->Find("Centre"))->GetWorldCorners()[1], {w / 2 - 150 * s, h / 2 + 150 * s});
}

// A match of 0 scales by the width ratio and 1 by the height ratio, both against 1080 x 1920. At
// 0.5 the result is their geometric mean: the square root of 1.4222 * 1.0667 is 1.2317. A screen
// with the reference shape gives the same scale for either match.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasLayout,
    ::testing::Values(ScreenCase{1080, 1920, 0, 1, {1080, 1920}}, ScreenCase{1080, 1920, 1, 1, {1080, 1920}},
                      ScreenCase{1536, 2048, 1, 2048.0f / 1920.0f, {1440, 1920}},
                      ScreenCase{1536, 2048, 0, 1536.0f / 1080.0f, {1080, 1440}},
                      ScreenCase{1536, 2048, 0.5f, 1.2316806f, {1247.0766f, 1662.7688f}},
                      ScreenCase{540, 960, 0, 0.5f, {1080, 1920}}));

TEST_F(UiTest, ScreenResizeKeepsAnchoredPositionsOfTheWholeTree) {
  auto* canvas = MakeCanvas({Node(
      "Panel", {{{"type", "RectTransform"}, {"stretch", true}}},
      {Node("Corner", {{{"type", "RectTransform"}, {"anchorMin", {1, 0}}, {"anchorMax", {1, 0}}, {"anchoredPosition", {-40, 60}}}})})});
  RectTransform* corner = RectTransform::Of(*canvas->Find("Panel/Corner"));
  // The size changes after the tree is built, so the new scale has to reach a grandchild of the
  // canvas.
  engine::Screen::SetSize(1536, 2048);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-40, 60}));
  const float s = 1536.0f / 1080.0f;
  // No size is given for Corner, and the expected values take it as 100 x 100 around its centre:
  // -40 - 50 = -90 across and 60 - 50 = 10 up.
  ExpectCorner(corner->GetWorldCorners()[0], {1536 - 90 * s, 10 * s});
}

TEST_F(UiTest, OffsetsPivotAndSizeWorkTogether) {
  auto* canvas = MakeCanvas({Node("Box", {{{"type", "RectTransform"}, {"stretch", true}, {"offsetMin", {10, 20}}, {"offsetMax", {-30, -40}}}})});
  RectTransform* box = RectTransform::Of(*canvas->Find("Box"));
  // A stretched box is its parent less the insets: 10 + 30 = 40 across and 20 + 40 = 60 up.
  EXPECT_EQ(box->size(), (Vector2{1080 - 40, 1920 - 60}));
  EXPECT_EQ(box->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(box->offsetMax(), (Vector2{-30, -40}));
  ExpectCorner(box->GetWorldCorners()[0], {10, 20});

  // A new pivot keeps the anchored position: the rectangle moves around it.
  box->setPivot({0, 0});
  // With the centred pivot the position was the mean of the offsets, (10 - 30) / 2 and (20 - 40) /
  // 2, so -10 both ways. Measured from the lower left instead, the same numbers put that corner at
  // -10, -10.
  EXPECT_EQ(box->anchoredPosition(), (Vector2{-10, -10}));
  ExpectCorner(box->GetWorldCorners()[0], {-10, -10});

  // Once both anchors meet in one point the parent's size adds nothing, so size and sizeDelta
  // become equal.
  box->setAnchorMin({0.5f, 0.5f});
  box->setAnchorMax({0.5f, 0.5f});
  box->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(box->size().x, 300);
  EXPECT_EQ(box->sizeDelta().x, 300);
}

TEST_F(UiTest, ScreenPointsConvertToLocalPointsAndFailWhenFlattened) {
  auto* canvas = MakeCanvas({Node("Box", {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}}})});
  RectTransform* box = RectTransform::Of(*canvas->Find("Box"));
  Vector2 local;
  // The box is centred at 540, 960, so this point is 20 right of and 40 above its pivot.
  ASSERT_TRUE(box->ScreenPointToLocalPoint({560, 1000}, local));
  EXPECT_NEAR(local.x, 20, 1e-3f);
  EXPECT_NEAR(local.y, 40, 1e-3f);
  // The box spans 440 to 640 across and 910 to 1010 up; this point is one pixel inside the
  // lower-left corner.
  EXPECT_TRUE(box->ContainsScreenPoint({441, 911}));
  EXPECT_FALSE(box->ContainsScreenPoint({640, 960})) << "the right edge belongs to the neighbour";

  // A zero scale maps the whole box to one point, so there is no way back from screen to local and
  // the conversion must report failure.
  box->transform().setLocalScale({0, 0, 0});
  EXPECT_FALSE(box->ScreenPointToLocalPoint({540, 960}, local));
  box->transform().setLocalScale({1, 1, 1});
  box->transform().setLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(box->ContainsScreenPoint({540, 960})) << "seen edge-on";
}
