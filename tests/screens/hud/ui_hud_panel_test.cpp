// The HUD layer makes or reuses a widget of the event's kind, stands it over its anchor
// (or off screen for the room views' widgets) and hands it the anchor.
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/component_registry.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "screens/hud/hud_anchor.h"
#include "screens/hud/hud_widget.h"
#include "screens/hud/ui_hud_panel.h"
#include "tests/screens/frame/panel_fixture.h"

namespace {

// Notes what the layer hands it.
class NotingWidget : public HudWidget {
 public:
  // Static because the layer makes the widgets itself and the test holds none of them. The list
  // outlives each test, so SetUp has to clear it.
  static inline std::vector<std::string> calls;
  // The layer picks an overload by the kind of event, and each overload writes a different word,
  // so a note shows which one was called as well as its values.
  void Init(engine::Transform* anchor, int id) override { Note("id " + std::to_string(id), anchor); }
  void Init(engine::Transform* anchor, int left, int needed) override {
    Note("taps " + std::to_string(left) + "/" + std::to_string(needed), anchor);
  }
  void Init(engine::Transform* anchor, engine::Vector3) override { Note("amount", anchor); }
  void Begin(engine::Transform* anchor, const std::string& text, bool second, float seconds) override {
    // The seconds are cut to a whole number to keep the note short: 3.0 is written as 3.
    Note("say " + text + (second ? " with second background" : "") + " for " + std::to_string(static_cast<int>(seconds)),
         anchor);
  }

 private:
  // The anchor's name closes each note, so the anchor must not be null; it shows that the very
  // transform from the event was passed on.
  void Note(const std::string& what, engine::Transform* anchor) { calls.push_back(what + " at " + anchor->gameObject().name()); }
};

// Writes the JSON of one inactive template. With withText it gains a child holding a Text, which
// the coin amount needs for its figure; the closing brace is added in either case.
std::string Widget(const std::string& name, bool withText = false) {
  return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "RectTransform"}, {"type": "NotingWidget"}])" +
         (withText ? R"(, "children": [{"name": "Num", "components": [{"type": "RectTransform"}, {"type": "Text"}]}])" : "") + "}";
}

class HudLayer : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The layer's JSON names this type, so it has to be known before the panel is opened below.
    engine::ComponentRegistry::Register<NotingWidget>("NotingWidget");
    // Templates for the coin amount, the bubble, the posts and the farm; none for the rest.
    Write("UI/Prefab/UIHudPanel.json", R"({"name": "UIHudPanel",
      "components": [{"type": "RectTransform", "stretch": true},
                     {"type": "UIHudPanel", "Hud_number": "Templates/Hud_number", "ParentNumber": "ParentNumber",
                      "Hud_dialogue": "Templates/Hud_dialogue", "ParentDialogue": "ParentDialogue",
                      "Hud_tower": "Templates/Hud_tower", "ParentTower": "ParentTower",
                      "Hud_farm": "Templates/Hud_farm", "ParentFarm": "ParentFarm",
                      "ParentMonk": "ParentMonk"}],
      "children": [{"name": "Templates", "components": [{"type": "RectTransform"}], "children": [)" +
          Widget("Hud_number", true) + "," + Widget("Hud_dialogue") + "," + Widget("Hud_tower") + "," + Widget("Hud_farm") +
          R"(]}, {"name": "ParentNumber", "components": [{"type": "RectTransform"}]},
             {"name": "ParentDialogue", "components": [{"type": "RectTransform"}]},
             {"name": "ParentTower", "components": [{"type": "RectTransform"}]},
             {"name": "ParentFarm", "components": [{"type": "RectTransform"}]},
             {"name": "ParentMonk", "components": [{"type": "RectTransform"}]}]})");
    camera = engine::World::CreateObject("MapCamera")->AddComponent<engine::Camera>();
    camera->transform().setPosition({0, 0, -20});
    camera->setMain(true);
    anchor = &engine::World::CreateObject("Hall")->transform();
    // The anchor stands off the camera's axis, so a widget left in the middle of the screen would
    // not pass for one placed over it.
    anchor->setPosition({1, 2, 2});
    hud = Panels().Open<UIHudPanel>(PanelLayer::Hud);
    // Drops the notes of earlier tests and of the opening itself, so each test compares only what
    // its own events caused.
    NotingWidget::calls.clear();
  }
  // The container must be part of the layer's JSON above, as the result is used without a check.
  engine::GameObject& Container(const std::string& name) { return *hud->gameObject().Find(name); }

  engine::Camera* camera = nullptr;
  engine::Transform* anchor = nullptr;
  UIHudPanel* hud = nullptr;
};

TEST_F(HudLayer, ACoinAmountRisesOverItsAnchorAndItsWidgetIsReusedOnceDone) {
  EventMgr::Notify(EventUtil::onShowHudNumber, anchor, std::string("1200"));
  engine::GameObject& numbers = Container("ParentNumber");
  ASSERT_EQ(numbers.children().size(), 1u);
  engine::GameObject& first = *numbers.children()[0];
  EXPECT_TRUE(first.activeSelf());
  // The noting widget never touches its text, so both the figure and the plus sign before it are
  // written by the layer.
  EXPECT_EQ(first.GetComponentInChildren<engine::Text>(true)->text(), "+1200");
  const engine::Vector3 over = HudAnchor::InterfacePoint(*anchor, camera);
  EXPECT_EQ(first.transform().position(), over);
  EXPECT_EQ(NotingWidget::calls, std::vector<std::string>{"amount at Hall"});

  // A widget counts as busy while it is active. The first still is, so a second one has to be
  // made.
  EventMgr::Notify(EventUtil::onShowHudNumber, anchor, std::string("5"));
  EXPECT_EQ(numbers.children().size(), 2u) << "the first is still rising";
  // The noting widget never ends by itself, so the test plays the end of both rises by switching
  // them off.
  for (const auto& widget : numbers.children()) widget->SetActive(false);
  EventMgr::Notify(EventUtil::onShowHudNumber, anchor, std::string("7"));
  EXPECT_EQ(numbers.children().size(), 2u) << "both done: the first child is reused";
  EXPECT_TRUE(numbers.children().back()->activeSelf()) << "and drawn above its sibling";
  // Reuse takes one widget only and moves it to the end of the list, so the child now in front is
  // the other one, still idle.
  EXPECT_FALSE(numbers.children().front()->activeSelf());
}

TEST_F(HudLayer, ABubbleShowsTheTextBeforeAColonWithItsSecondBackground) {
  EventMgr::Notify(EventUtil::onShowHudDialogue, anchor, std::string("Amitabha:again"), 3.0f);
  EventMgr::Notify(EventUtil::onShowHudDialogue, anchor, std::string("Peace"), 3.0f);
  EXPECT_EQ(NotingWidget::calls, (std::vector<std::string>{"say Amitabha with second background for 3 at Hall",
                                                           "say Peace for 3 at Hall"}));
}

TEST_F(HudLayer, StartUpWidgetsAreMadeOnePerAnchorAndTheRoomViewsWaitOffScreen) {
  EventMgr::Notify(EventUtil::onShowHudTower, anchor, 1);
  // Both events name the same anchor, yet two widgets come out: the first is still active, and the
  // layer does not merge requests by anchor.
  EventMgr::Notify(EventUtil::onShowHudTower, anchor, 3);
  EventMgr::Notify(EventUtil::onShowHudFarm, anchor, 2);
  EXPECT_EQ(Container("ParentTower").children().size(), 2u);
  // The farm's timer is only parked here; the post's widget, by contrast, is a kind that stands
  // over its anchor.
  EXPECT_EQ(Container("ParentFarm").children()[0]->transform().position(), HudAnchor::kHidden);
  EXPECT_EQ(NotingWidget::calls, (std::vector<std::string>{"id 1 at Hall", "id 3 at Hall", "id 2 at Hall"}));
}

TEST_F(HudLayer, AKindWithoutATemplateIsSkippedAndSaidOnce) {
  // The monks have a container but no template, and the room 12 widget has neither. Both must be
  // passed over without harm, and the second monk event must not log again.
  EventMgr::Notify(EventUtil::onShowHudMonk, anchor, 4);
  EventMgr::Notify(EventUtil::onShowHudMonk, anchor, 5);
  EventMgr::Notify(EventUtil::onShowRoom12Hud, anchor);
  EXPECT_TRUE(Container("ParentMonk").children().empty());
  EXPECT_EQ(CountLogged("no Hud_monk"), 1);
  EXPECT_EQ(CountLogged("no Hud_room12Save"), 1);
}

TEST_F(HudLayer, ClosingTheLayerStopsItListening) {
  Panels().Close<UIHudPanel>();
  harness.Frames(1);
  // The closed panel may be gone by now, so the test looks at the static list of notes and not at
  // the layer.
  EventMgr::Notify(EventUtil::onShowHudTower, anchor, 1);
  EXPECT_TRUE(NotingWidget::calls.empty());
}

}  // namespace
