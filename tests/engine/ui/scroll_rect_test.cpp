/*
 * Checks a vertical scroll list from three sides: the normalised position, a dragging finger and
 * the scrollbar. All three move the same content, and the tests read the result as the content's
 * anchored y. The fixture builds a 400-high viewport over ten rows whose layout sets the content's
 * height, so the expected numbers follow from the row count.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "ui_fixture.h"

using engine::Canvas;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

namespace {

class ScrollList : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 10; ++i)
      rows.push_back(Node("Row" + std::to_string(i), {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}}, {{"type", "Image"}}}));
    canvas_ = MakeCanvas({Node(
        "List",
        {{{"type", "RectTransform"}, {"sizeDelta", {600, 400}}},
         {{"type", "Image"}},
         {{"type", "Mask"}, {"showMaskGraphic", false}},
         {{"type", "ScrollRect"}, {"content", "Content"}, {"horizontal", false}, {"verticalScrollbar", "Bar"}}},
        {Node("Content",
              {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}},
               {{"type", "VerticalLayoutGroup"}, {"spacing", 10}},
               {{"type", "ContentSizeFitter"}, {"verticalFit", "PreferredSize"}}},
              rows),
         Node("Bar",
              {{{"type", "RectTransform"}, {"anchorMin", {1, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {20, 0}}},
               {{"type", "Image"}},
               {{"type", "Scrollbar"}, {"direction", "BottomToTop"}, {"handleRect", "Handle"}}},
              {Node("Handle", {{{"type", "RectTransform"}}, {{"type", "Image"}}})})})});
    // The content's height is 0 in the template and comes from the layout group and the size
    // fitter, so the canvas must be updated before a test reads sizes or scrolls.
    Canvas::ForceUpdateCanvases();
    scroll_ = canvas_->Find("List")->GetComponent<ScrollRect>();
    content_ = scroll_->content();
  }

  // Anchor and pivot are both at the top edge, so 0 shows the first row and larger values push the
  // content up, as far as its height less the viewport's.
  float ContentY() const { return content_->anchoredPosition().y; }

  engine::GameObject* canvas_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
};

}  // namespace

TEST_F(ScrollList, TheNormalisedPositionPlacesTheContentBetweenItsEnds) {
  // 10 * 100 + 9 * 10 = 1090. The later numbers rest on this height, so the test stops here if it
  // is wrong.
  ASSERT_EQ(content_->size().y, 1090) << "ten rows of 100 with 10 between";
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1) << "starts at the top";

  const struct {
    // The content can travel 1090 - 400 = 690, and y is (1 - position) * 690: position 0.5 gives
    // 345. Values outside 0..1 are clamped, so -2 acts as 0 and 7 as 1.
    float position, contentY;
  } cases[] = {{0, 690}, {0.5f, 345}, {1, 0}, {-2, 690}, {7, 0}};
  for (const auto& c : cases) {
    scroll_->setVerticalNormalizedPosition(c.position);
    EXPECT_NEAR(ContentY(), c.contentY, 1e-3f) << "position " << c.position;
  }
  scroll_->setVerticalNormalizedPosition(0);
  // Corner 0 is the bottom left one. The viewport is centred on 960, so its bottom edge is at 960
  // - 200 = 760.
  const auto lastRow = RectTransform::Of(*canvas_->Find("List/Content/Row9"))->GetWorldCorners();
  EXPECT_NEAR(lastRow[0].y, 760, 1e-3f) << "the last row's bottom on the viewport's bottom edge";
}

TEST_F(ScrollList, DraggingMovesTheContentAndStopsAtItsEnds) {
  Press({540, 960});
  MoveTo({540, 1110});
  EXPECT_NEAR(ContentY(), 150, 1e-3f);
  // The finger has gone 1040 up from the press, past the 690 there is to scroll.
  MoveTo({540, 2000});
  EXPECT_NEAR(ContentY(), 690, 1e-3f) << "no further than the last row";
  Release({540, 2000});
  Press({540, 960});
  // From 690, a move of 860 down would give -170; it stops at 0.
  MoveTo({540, 100});
  Release({540, 100});
  EXPECT_NEAR(ContentY(), 0, 1e-3f) << "no further than the first row";
}

TEST_F(ScrollList, TheScrollbarFollowsTheContentAndMovesIt) {
  auto* bar = canvas_->Find("List/Bar")->GetComponent<engine::Scrollbar>();
  scroll_->setVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  // The handle's share of the bar is the share of the content that shows.
  EXPECT_NEAR(bar->size(), 400.0f / 1090.0f, 1e-5f);
  bar->setValue(1);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);

  // More rows: the content grows at the next canvas update.
  engine::World::Instantiate(Node("Row10", {{{"type", "RectTransform"}, {"sizeDelta", {600, 100}}}}),
                                       &content_->gameObject());
  // Eleven rows make 11 * 100 + 10 * 10 = 1200, which leaves 1200 - 400 = 800 to scroll.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(content_->size().y, 1200);
  scroll_->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentY(), 800, 1e-3f);
}
