/*
 * Follows the icons that fly when items are got. A test sends the event, the open panel takes an
 * icon from its pool or adds one, and the harness moves time on so that positions can be compared
 * along the flight. An icon in flight is active and a landed one is hidden, which is how the tests
 * count them.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/ui/image.h"
#include "frame/events/event_util.h"
#include "panel_fixture.h"
#include "screens/frame/ui_animation_panel.h"

namespace {

class GotItem : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // A fixed seed keeps the random part of the flight the same from run to run.
    engine::Random::Seed(7);
    panel_ = Panels().Open<UIAnimationPanel>(PanelLayer::GotItem);
    ASSERT_NE(panel_, nullptr);
    pool_ = panel_->gameObject().Find("GetItemParent");
  }
  static void Got(engine::Vector3 at, const char* item) { EventMgr::Notify(EventUtil::onShowAnimationGetItem, at, std::string(item)); }
  // Counts the active children; landed icons stay in the pool but are hidden.
  int Flying() const {
    int n = 0;
    for (const auto& icon : pool_->children()) n += icon->activeSelf();
    return n;
  }

  UIAnimationPanel* panel_ = nullptr;
  engine::GameObject* pool_ = nullptr;
};

}  // namespace

TEST_F(GotItem, EachItemFliesItsOwnIconFromWhereItWasGot) {
  EXPECT_FALSE(panel_->gameObject().Find("GetItemClone")->activeSelf());
  for (int i = 0; i < 3; ++i) Got({300.0f + 100 * static_cast<float>(i), 900, 0}, "1");
  ASSERT_EQ(pool_->childCount(), 3);
  EXPECT_EQ(Flying(), 3);
  engine::GameObject* icon = pool_->GetChild(2);
  // The third icon, i = 2, starts at 300 + 200 = 500.
  EXPECT_NEAR(icon->transform().position().x, 500, 1e-3f);
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.8f);
  const auto& sprite = icon->Find("Image")->GetComponent<engine::Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "4207") << "item 1's icon from the icon atlas";
  EXPECT_FALSE(sprite->missing);

  const engine::Vector3 start = pool_->GetChild(0)->transform().localPosition();
  harness.Seconds(0.25f);  // a third of the way along the curve: up first, and off to one side
  const engine::Vector3 third = pool_->GetChild(0)->transform().localPosition();
  EXPECT_NEAR(third.y - start.y, 1000.0f / 9, 0.05f);
  // abs, because the icon may swing to either side.
  EXPECT_NEAR(std::abs(third.x - start.x), 500.0f / 3, 0.05f);
  harness.Seconds(0.55f);
  EXPECT_EQ(Flying(), 0) << "landed icons are hidden for reuse";
  const engine::Vector3 end = pool_->GetChild(0)->transform().localPosition();
  EXPECT_NEAR(end.y, start.y - 1000, 1e-2f);
}

TEST_F(GotItem, OnlyALandedFirstIconIsReused) {
  Got({100, 100, 0}, "1");
  harness.Seconds(0.8f);
  Got({100, 100, 0}, "2");
  EXPECT_EQ(pool_->childCount(), 1) << "the landed first icon flies again";
  // The first icon is in the air again, so a second one is added.
  Got({100, 100, 0}, "3");
  EXPECT_EQ(pool_->childCount(), 2);
  harness.Seconds(0.8f);
  Got({100, 100, 0}, "1");  // the first child is idle again
  EXPECT_EQ(pool_->childCount(), 2);
  EXPECT_EQ(Flying(), 1);
}
