/*
 * Opens toasts through the panel fixture, steps time, and reads text and height back from the
 * panel's own objects. A toast climbs at a steady 40 units a second and closes itself after 1.5
 * seconds; opening it again reuses the same panel and starts the climb over.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_root.h"
#include "panel_fixture.h"
#include "screens/frame/gl_ui_tool.h"
#include "screens/frame/ui_tips_panel.h"

namespace {

std::shared_ptr<UITipsPanelData> Tip(std::string text) {
  auto data = std::make_shared<UITipsPanelData>();
  data->contentString = std::move(text);
  return data;
}

class Toast : public PanelTest {
 protected:
  UITipsPanel* Open(std::string text, int layer = PanelLayer::Common) {
    return Panels().Open<UITipsPanel>(layer, Tip(std::move(text)));
  }
  std::string Text() const {
    return Panels().Get<UITipsPanel>()->gameObject().Find("Foot/Tips/Content")->GetComponent<engine::Text>()->text();
  }
  float Rise() const {
    return engine::RectTransform::Of(*Panels().Get<UITipsPanel>()->gameObject().Find("Foot/Tips"))->anchoredPosition().y;
  }
};

}  // namespace

TEST_F(Toast, RisesSixtyUnitsInOneAndAHalfSecondsThenCloses) {
  ASSERT_NE(Open("5193"), nullptr);
  EXPECT_EQ(Text(), "5193");
  // Half of 1.5 seconds gives half of 60 units. The later steps look at 1.45 seconds, still open,
  // and 1.55, closed.
  harness.Seconds(0.75f);
  EXPECT_NEAR(Rise(), 30, 0.01f);
  harness.Seconds(0.7f);
  EXPECT_NE(Panels().Get<UITipsPanel>(), nullptr);
  harness.Seconds(0.1f);
  EXPECT_EQ(Panels().Get<UITipsPanel>(), nullptr);
}

TEST_F(Toast, OpeningAgainReplacesTheTextAndRestartsTheRiseOnTheFirstLayer) {
  UITipsPanel* first = Open("first");
  harness.Seconds(1.0f);
  UITipsPanel* again = Open("second", PanelLayer::Front);
  EXPECT_EQ(again, first);
  EXPECT_EQ(Text(), "second");
  // The layer asked for the second time is ignored: the open panel stays where it was first put.
  EXPECT_EQ(again->layer(), PanelLayer::Common);
  EXPECT_EQ(again->gameObject().parent(), Panels().Root().Layer(PanelLayer::Common));
  EXPECT_FLOAT_EQ(Rise(), 0) << "from the bottom again";
  // Two seconds after the first opening, so a timer left from it would have closed the toast by
  // now.
  harness.Seconds(1.0f);
  EXPECT_NE(Panels().Get<UITipsPanel>(), nullptr) << "the first rise does not close it";
  EXPECT_NEAR(Rise(), 40, 0.01f);
  harness.Seconds(0.6f);
  EXPECT_EQ(Panels().Get<UITipsPanel>(), nullptr);
}

TEST_F(Toast, TakesNoTapsAndWorksWithoutData) {
  Panels().Open<UITipsPanel>();
  EXPECT_EQ(Text(), "");
  engine::Input::InjectTouchDown(0, {540, 960});
  harness.Frames(1);
  EXPECT_FALSE(GLUITool::IsHitUI()) << "a tap on the toast reaches the map";
  // The finger is still down at the same point, so a panel that does take taps shows that the hit
  // test itself works.
  Panels().Open<TestPlainPanel>();
  EXPECT_TRUE(GLUITool::IsHitUI());
}
