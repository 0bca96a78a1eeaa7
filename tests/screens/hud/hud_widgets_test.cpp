// The speech bubble, the tap bar and the coin amount, on a HUD layer whose templates
// carry the real widgets.
#include <string>

#include "engine/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/timing/timer.h"
#include "screens/hud/hud_anchor.h"
#include "screens/hud/hud_dialogue.h"
#include "screens/hud/hud_hp.h"
#include "screens/hud/hud_number.h"
#include "screens/hud/ui_hud_panel.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

constexpr const char* kLayer = R"({"name": "UIHudPanel",
  "components": [{"type": "RectTransform", "stretch": true},
                 {"type": "UIHudPanel", "Hud_number": "Templates/Hud_number", "ParentNumber": "ParentNumber",
                  "Hud_dialogue": "Templates/Hud_dialogue", "ParentDialogue": "ParentDialogue",
                  "Hud_hp": "Templates/Hud_hp", "ParentHP": "ParentHP"}],
  "children": [
    {"name": "Templates", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Hud_number", "active": false, "components": [{"type": "RectTransform"}, {"type": "HudNumber"}],
       "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "color": [1, 0.8, 0.2, 0.5]}]}]},
      {"name": "Hud_dialogue", "active": false,
       "components": [{"type": "RectTransform"}, {"type": "HudDialogue", "contentText": "Content", "BG2": "BG2"}],
       "children": [{"name": "BG2", "components": [{"type": "RectTransform"}]},
                    {"name": "Content", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Hud_hp", "active": false, "components": [{"type": "RectTransform"}, {"type": "HudHp", "mSlider": "Slider"}],
       "children": [{"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}]}]}]},
    {"name": "ParentNumber", "components": [{"type": "RectTransform"}]},
    {"name": "ParentDialogue", "components": [{"type": "RectTransform"}]},
    {"name": "ParentHP", "components": [{"type": "RectTransform"}]}]})";

class HudWidgets : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    std::ofstream(engine::Resources::Root() / "UI/Prefab/UIHudPanel.json") << kLayer;
    RunTimers();
    MapCameraInRig();
    walker = &engine::World::CreateObject("Visitor")->transform();
    other = &engine::World::CreateObject("Other")->transform();
    hud = PanelManager::instance().Open<UIHudPanel>(PanelLayer::Hud);
    ASSERT_TRUE(hud);
  }
  template <class T>
  T* Widget(const char* container) const {
    engine::GameObject* parent = hud->gameObject().Find(container);
    return parent->children().empty() ? nullptr : parent->children().back()->GetComponent<T>();
  }
  static engine::Vector3 Over(const engine::Transform& anchor) {
    return HudAnchor::InterfacePoint(anchor, engine::Camera::MainCamera());
  }

  engine::Transform* walker = nullptr;
  engine::Transform* other = nullptr;
  UIHudPanel* hud = nullptr;
};

TEST_F(HudWidgets, ABubbleFollowsItsVisitorForItsTimeThenWaitsToBeReused) {
  EventMgr::Notify(EventUtil::onShowHudDialogue, walker, std::string("Master:Peace be with you"), 3.0f);
  HudDialogue* bubble = Widget<HudDialogue>("ParentDialogue");
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->contentText->text(), "Master");
  EXPECT_TRUE(bubble->BG2->activeSelf());

  walker->setPosition({1.5f, -2, -2});
  harness.Frames(1);
  EXPECT_EQ(bubble->transform().position(), Over(*walker)) << "it stands where the visitor went";
  harness.Seconds(2.8f);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  harness.Seconds(0.3f);
  EXPECT_FALSE(bubble->gameObject().activeSelf());

  EventMgr::Notify(EventUtil::onShowHudDialogue, walker, std::string("Thank you"), 3.0f);
  EXPECT_EQ(Widget<HudDialogue>("ParentDialogue"), bubble) << "the idle bubble is used again";
  EXPECT_EQ(bubble->contentText->text(), "Thank you");
  EXPECT_FALSE(bubble->BG2->activeSelf());
}

TEST_F(HudWidgets, ATapBarShowsTheShareOfTapsLeftAndOnlyItsOwnVisitorsRefreshes) {
  EventMgr::Notify(EventUtil::onShowHudHP, walker, 3, 4);
  HudHp* bar = Widget<HudHp>("ParentHP");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.75f);

  EventMgr::Notify(EventUtil::onFlushHudHP, other, 1, 4);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.75f) << "another visitor's refresh";
  EventMgr::Notify(EventUtil::onFlushHudHP, walker, 1, 4);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.25f);
  walker->setPosition({-1, 1, 1});
  harness.Frames(1);
  EXPECT_EQ(bar->transform().position(), Over(*walker));

  EventMgr::Notify(EventUtil::onFlushHudHP, walker, 0, 2);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the visitor left the street";
  EventMgr::Notify(EventUtil::onShowHudHP, other, 1, 2);
  EXPECT_EQ(Widget<HudHp>("ParentHP"), bar);
  EventMgr::Notify(EventUtil::onFlushHudHP, other, 0, 2);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "one registration for a reused bar, and it still answers";
}

TEST_F(HudWidgets, ACoinAmountGrowsAndRisesOverEightTenthsOfASecondThenResetsItself) {
  walker->setPosition({0, 1, 1});
  EventMgr::Notify(EventUtil::onShowHudNumber, walker, std::string("1500"));
  HudNumber* number = Widget<HudNumber>("ParentNumber");
  ASSERT_TRUE(number);
  engine::Text* text = number->gameObject().GetComponentInChildren<engine::Text>(true);
  const engine::Vector3 start = number->transform().localPosition();
  walker->setPosition({3, 3, 3});
  harness.Seconds(0.75f);
  ASSERT_TRUE(number->gameObject().activeSelf());
  EXPECT_GT(number->transform().localScale().x, 1.1f);
  EXPECT_GT(number->transform().localPosition().y, start.y + 40) << "it rose, and did not follow the anchor";
  EXPECT_NEAR(number->transform().localPosition().x, start.x, 1e-3);
  harness.Seconds(0.1f);
  EXPECT_FALSE(number->gameObject().activeSelf());
  EXPECT_EQ(number->transform().localScale(), engine::Vector3::One());
  EXPECT_FLOAT_EQ(text->color().a, 1);
}

}  // namespace
