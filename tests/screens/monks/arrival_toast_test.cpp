// A bed's purchase opens the new monk's arrival and, a moment later, the purchase toast:
// the toast must rise clear of the figure walking in.
#include <algorithm>
#include <array>
#include <memory>

#include "engine/ui/rect_transform.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_monk_new_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

struct Box {
  float left, bottom, right, top;
};

Box WorldBox(engine::GameObject& object) {
  const std::array<engine::Vector3, 4> corners = engine::RectTransform::Of(object)->GetWorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vector3& c : corners) {
    box.left = std::min(box.left, c.x);
    box.right = std::max(box.right, c.x);
    box.bottom = std::min(box.bottom, c.y);
    box.top = std::max(box.top, c.y);
  }
  return box;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class ArrivalToast : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
  }
  void TearDown() override {
    // The arrival hands over to the newcomer's attributes when it closes: let it, before
    // the world is cleared.
    PanelManager::instance().Close("UIMonkNewPanel");
    PanelManager::instance().Close("UIMonkInfoPanel");
    harness.Frames(1);
    ScreensMapTest::TearDown();
  }
};

// The tightest screen is the reference one: a taller screen only leaves more room
// between the centred frame and the toast's foot.
TEST_F(ArrivalToast, ThePurchaseToastNeverCoversTheNewMonk) {
  auto data = std::make_shared<UIMonkNewPanelData>();
  data->MonkId = "2";
  UIMonkNewPanel* arrival = PanelManager::instance().Open<UIMonkNewPanel>(0, data, true);
  ASSERT_NE(arrival, nullptr);
  engine::GameObject* figure = arrival->FindControl("Offset/Model");
  ASSERT_NE(figure, nullptr);
  harness.Seconds(0.8f);  // the purchase's delay before its toast; the pop-in is over
  UITipsPanel::Say("购买成功");
  UITipsPanel* toast = PanelManager::instance().Get<UITipsPanel>();
  ASSERT_NE(toast, nullptr);
  engine::GameObject* bubble = toast->gameObject().Find("Foot/Tips");
  ASSERT_NE(bubble, nullptr);
  int sampled = 0;
  while (PanelManager::instance().Get<UITipsPanel>() != nullptr) {
    const Box tip = WorldBox(*bubble), body = WorldBox(*figure);
    ASSERT_FALSE(Overlap(tip, body)) << "after " << sampled << " frames the toast at " << tip.bottom << ".." << tip.top
                                     << " covers the figure at " << body.bottom << ".." << body.top;
    harness.Frames(1);
    ++sampled;
  }
  EXPECT_GT(sampled, 60) << "the whole rise was looked at";
}

}  // namespace
