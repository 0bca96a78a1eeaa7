// The speech bubble, the tap bar and the coin amount, on a HUD layer whose templates
// carry the real widgets.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/events/event_util.h"
#include "frame/timing/timer.h"
#include "screens/hud/hud_anchor.h"
#include "screens/hud/hud_dialogue.h"
#include "screens/hud/hud_hp.h"
#include "screens/hud/hud_number.h"
#include "screens/hud/ui_hud_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

// The templates are inactive, and the panel's fields name each one by its path beside the
// container for its widgets. Two values matter to the tests: the bubble's pivot x of 0.08 on a
// width of 380 puts its tail 0.08 * 380 = 30.4 units from one edge, and the coin text's alpha of
// 0.5 differs from the 1 expected after a reset.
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
       "components": [{"type": "RectTransform", "pivot": [0.08, 0], "sizeDelta": [380, 150]},
                      {"type": "HudDialogue", "contentText": "Content", "BG2": "BG2"}],
       "children": [{"name": "BG2", "components": [{"type": "RectTransform", "stretch": true}]},
                    {"name": "Content", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Text"}]}]},
      {"name": "Hud_hp", "active": false, "components": [{"type": "RectTransform"}, {"type": "HudHp", "mSlider": "Slider"}],
       "children": [{"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}]}]}]},
    {"name": "ParentNumber", "components": [{"type": "RectTransform"}]},
    {"name": "ParentDialogue", "components": [{"type": "RectTransform"}]},
    {"name": "ParentHP", "components": [{"type": "RectTransform"}]}]})";

class HudWidgets : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    // The temporary stream closes at the end of this statement, so the whole layer is on disk
    // before Open asks for the panel further down.
    std::ofstream(engine::Resources::Root() / "UI/Prefab/UIHudPanel.json") << kLayer;
    RunTimers();
    MapCameraInRig();
    walker = &engine::World::CreateObject("Visitor")->transform();
    other = &engine::World::CreateObject("Other")->transform();
    hud = PanelManager::instance().Open<UIHudPanel>(PanelLayer::Hud);
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // hud without checking it.
    ASSERT_TRUE(hud);
  }
  template <class T>
  T* Widget(const char* container) const {
    // The newest or latest reused widget is the container's last child, so that is the one handed
    // back. The container itself must exist; an empty one gives null, and so does a last child
    // without a T.
    engine::GameObject* parent = hud->gameObject().Find(container);
    return parent->children().empty() ? nullptr : parent->children().back()->GetComponent<T>();
  }
  // Works from the anchor's place at the moment of the call, so a test that moves the anchor must
  // move it first, run a frame, and only then compare.
  static engine::Vector3 Over(const engine::Transform& anchor) {
    return HudAnchor::InterfacePoint(anchor, engine::Camera::MainCamera());
  }

  engine::Transform* walker = nullptr;
  engine::Transform* other = nullptr;
  UIHudPanel* hud = nullptr;
};

TEST_F(HudWidgets, ABubbleFollowsItsVisitorForItsTimeThenWaitsToBeReused) {
  // The colon splits the message: what stands before it becomes the line and switches BG2 on, and
  // the rest is not shown.
  EventMgr::Notify(EventUtil::onShowHudDialogue, walker, std::string("Master:Peace be with you"), 3.0f);
  HudDialogue* bubble = Widget<HudDialogue>("ParentDialogue");
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->contentText->text(), "Master");
  EXPECT_TRUE(bubble->BG2->activeSelf());

  // Moving the visitor after the bubble is up tells following apart from being placed once at the
  // start.
  walker->setPosition({1.5f, -2, -2});
  harness.Frames(1);
  EXPECT_EQ(bubble->transform().position(), Over(*walker)) << "it stands where the visitor went";
  // One frame and 2.8 seconds are still inside the bubble's 3; the further 0.3 brings the total
  // past 3.1, so the two checks stand on either side of its end.
  harness.Seconds(2.8f);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  harness.Seconds(0.3f);
  EXPECT_FALSE(bubble->gameObject().activeSelf());

  // This line has no colon, so the reused bubble must also switch off the BG2 it kept from its
  // first use.
  EventMgr::Notify(EventUtil::onShowHudDialogue, walker, std::string("Thank you"), 3.0f);
  EXPECT_EQ(Widget<HudDialogue>("ParentDialogue"), bubble) << "the idle bubble is used again";
  EXPECT_EQ(bubble->contentText->text(), "Thank you");
  EXPECT_FALSE(bubble->BG2->activeSelf());
}

TEST_F(HudWidgets, ABubbleStaysOnTheScreenWithItsTailOverItsSpeaker) {
  // Each case puts the speaker at a share of the screen's width. The tail can stay over him except
  // at the two extremes, where keeping the margin wins over pointing at him.
  struct Case {
    const char* where;
    float speakerShare;  // of the screen's width
    bool opensLeft;
    bool tailOverSpeaker;
  };
  // From its tail the bubble reaches 30.4 units one way and 380 - 30.4 = 349.6 the other. The rows
  // cover both directions of opening, and for each a speaker so near the edge that the margin
  // pushes the tail off him.
  const Case cases[] = {
      {"against the left side", 0.01f, false, false},
      {"near the left side", 0.1f, false, true},
      {"in the middle", 0.5f, false, true},
      {"near the right side", 0.85f, true, true},
      {"against the right side", 0.99f, true, false},
  };
  engine::Camera* camera = engine::Camera::MainCamera();
  ASSERT_TRUE(camera);
  const float screenWidth = static_cast<float>(engine::Screen::width());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Only x is replaced between the two projections. Height and depth stay as they were, and the
    // way back to the world needs that depth to land on the wanted column.
    engine::Vector3 screen = camera->WorldToScreenPoint(walker->position());
    screen.x = c.speakerShare * screenWidth;
    walker->setPosition(camera->ScreenToWorldPoint(screen));
    EventMgr::Notify(EventUtil::onShowHudDialogue, walker, std::string("Peace be with you"), 3.0f);
    HudDialogue* bubble = Widget<HudDialogue>("ParentDialogue");
    ASSERT_TRUE(bubble);
    harness.Frames(1);

    // A mirrored bubble has a negative x scale, so the size is taken without its sign; it turns
    // the layer's units, such as the margin of 40, into those of the corners.
    const float scale = std::abs(bubble->transform().lossyScale().x);
    const auto corners = engine::RectTransform::Of(bubble->gameObject())->GetWorldCorners();
    // Mirroring swaps the sides on which corners 0 and 2 lie, so left and right are sorted out by
    // value and not by corner number.
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    EXPECT_GE(left, 40 * scale - 0.01f) << "the kit's margin from the left side";
    EXPECT_LE(right, screenWidth - 40 * scale + 0.01f) << "the kit's margin from the right side";
    EXPECT_NEAR(right - left, 380 * scale, 0.01f) << "the bubble keeps its size";
    EXPECT_EQ(bubble->transform().lossyScale().x < 0, c.opensLeft) << "the tail is the pivot: mirrored, it is at the right";
    // The text is a child of the bubble and inherits its mirroring, so its overall x scale is
    // positive only if it is flipped back itself.
    EXPECT_GT(bubble->contentText->transform().lossyScale().x, 0) << "the line reads the right way round";
    const float tip = bubble->transform().position().x;
    // The position is the pivot, that is the tail. When the margin wins, the whole bubble is
    // shifted and not squeezed, so the tail keeps its 30.4 units from the nearer edge.
    if (c.tailOverSpeaker) EXPECT_NEAR(tip, Over(*walker).x, 0.01f);
    else EXPECT_NEAR(std::min(tip - left, right - tip), 30.4f * scale, 0.01f) << "pulled in only as far as the margin asks";
    // Outlasts the bubble's 3 seconds, so the next case starts with no bubble showing.
    harness.Seconds(3.1f);
  }
}

TEST_F(HudWidgets, ATapBarShowsTheShareOfTapsLeftAndOnlyItsOwnVisitorsRefreshes) {
  // The numbers are taps left and taps needed: 3 of 4 fills the bar to 0.75.
  EventMgr::Notify(EventUtil::onShowHudHP, walker, 3, 4);
  HudHp* bar = Widget<HudHp>("ParentHP");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.75f);

  // A refresh goes out to whoever listens, and the bar has to compare the anchor with its own. Had
  // it taken this one, the fill would have dropped to 0.25.
  EventMgr::Notify(EventUtil::onFlushHudHP, other, 1, 4);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.75f) << "another visitor's refresh";
  EventMgr::Notify(EventUtil::onFlushHudHP, walker, 1, 4);
  EXPECT_FLOAT_EQ(bar->mSlider->fillAmount(), 0.25f);
  walker->setPosition({-1, 1, 1});
  harness.Frames(1);
  EXPECT_EQ(bar->transform().position(), Over(*walker));

  // No taps left hides the bar at once, without a frame in between, which also frees it for the
  // next visitor.
  EventMgr::Notify(EventUtil::onFlushHudHP, walker, 0, 2);
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the visitor left the street";
  // The same bar now belongs to the other visitor. It must answer to the new anchor, although its
  // listening began with the old one.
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
  // The start is noted before any frame has run and before the anchor moves, so a later change in
  // x could only come from following the anchor.
  const engine::Vector3 start = number->transform().localPosition();
  walker->setPosition({3, 3, 3});
  // The checks stand on either side of the 0.8 seconds: at 0.75 the amount is still growing and
  // rising, and 0.1 later it is gone.
  harness.Seconds(0.75f);
  ASSERT_TRUE(number->gameObject().activeSelf());
  EXPECT_GT(number->transform().localScale().x, 1.1f);
  EXPECT_GT(number->transform().localPosition().y, start.y + 40) << "it rose, and did not follow the anchor";
  EXPECT_NEAR(number->transform().localPosition().x, start.x, 1e-3);
  harness.Seconds(0.1f);
  EXPECT_FALSE(number->gameObject().activeSelf());
  EXPECT_EQ(number->transform().localScale(), engine::Vector3::One());
  // The template's alpha is 0.5, so a full 1 shows that the widget sets the alpha itself and does
  // not go back to the template's value.
  EXPECT_FLOAT_EQ(text->color().a, 1);
}

}  // namespace
