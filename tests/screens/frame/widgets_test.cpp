// The small components templates carry: the link underline, the long press, the touch
// inspector's pinch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/component_registry.h"
#include "engine/time.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"
#include "screens/frame/widgets/glui_press_on.h"
#include "screens/frame/widgets/link_button.h"
#include "screens/frame/widgets/touch.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Every character is as wide as the number of tenths its text says: "_" one unit, a link
// text "w14" 1.4 units; so the widths of the cases below are exact.
class TenthsMetrics : public engine::FontMetrics {
 public:
  // Empty text is handled first because front() needs a character. Other text must be underscores
  // or one letter and a number, or stoi throws.
  float LineWidth(std::string_view text, const std::string&, int) const override {
    if (text.empty()) return 0;
    if (text.front() == '_') return 10.0f * static_cast<float>(text.size());
    return static_cast<float>(std::stoi(std::string(text.substr(1))));
  }
  float LineHeight(const std::string&, int) const override { return 10; }
};

}  // namespace

class Widgets : public UiTest {
 protected:
  // The nodes below name their components by "type", so each must be registered before a canvas is
  // made.
  void SetUp() override {
    UiTest::SetUp();
    engine::ComponentRegistry::Register<LinkButton>("LinkButton");
    engine::ComponentRegistry::Register<GluiPressOn>("GluiPressOn");
    engine::ComponentRegistry::Register<Touch>("Touch");
  }
  void TearDown() override {
    // The metrics are global; left installed, they would measure the text of later tests and throw
    // on ordinary words.
    engine::FontMetrics::Install(nullptr);
    UiTest::TearDown();
  }
};

TEST_F(Widgets, ALinkIsUnderlinedByTheNearestWholeNumberOfUnderscoresHalvesToEven) {
  engine::FontMetrics::Install(std::make_shared<TenthsMetrics>());
  // 1.4 gives 1; 1.5 and 2.5 both go to the even 2, and 3.5 goes to 4. 0.5 would go to 0, but at
  // least one underscore is drawn.
  const std::pair<const char*, const char*> cases[] = {
      {"w14", "_"}, {"w15", "__"}, {"w25", "__"}, {"w35", "____"}, {"w5", "_"}, {"w31", "___"}};
  for (const auto& [link, underline] : cases) {
    engine::World::Clear();
    auto* canvas = MakeCanvas({Node("Link", {{{"type", "RectTransform"}, {"sizeDelta", {300, 60}}}, {{"type", "LinkButton"}}},
                                    {Node("Text", {{{"type", "RectTransform"}, {"sizeDelta", {200, 40}}},
                                                   {{"type", "Text"}, {"text", link}}})})});
    Frame();
    engine::GameObject* line = canvas->Find("Link/Text/Underline");
    ASSERT_NE(line, nullptr) << link;
    EXPECT_EQ(line->GetComponent<engine::Text>()->text(), underline) << link;
    EXPECT_EQ(canvas->Find("Link/Text")->GetComponent<engine::Text>()->text(), link) << "the link keeps its text";
    EXPECT_EQ(line->childCount(), 0) << "the underline is a copy of the text alone";
  }
  // A width of 0 cannot be divided by, so the count falls back to the minimum of one.
  EXPECT_EQ(LinkButton::UnderscoreCount(14, 0), 1) << "an underscore of no width still draws one";
}

TEST_F(Widgets, ALongPressLogsItsStartItsCancelAndItsFiringOnce) {
  auto* canvas = MakeCanvas({Node("Hold", {{{"type", "RectTransform"}}, {{"type", "GluiPressOn"}, {"Ping", 1.0}}})});
  auto* press = canvas->Find("Hold")->GetComponent<GluiPressOn>();
  Frame();
  press->LongPress(true);
  // At 60 frames a second this is half of the one-second hold set by Ping; the 70 frames further
  // down go just past it.
  for (int i = 0; i < 30; ++i) Frame();
  press->LongPress(false);
  // The three messages say that the long press started, was cancelled and fired. Logged lines add
  // up through the test, so the cancel count of 1 at the end means no second cancel.
  EXPECT_EQ(CountLogged("长按开始"), 1);
  EXPECT_EQ(CountLogged("长按取消"), 1) << "let go after half a second";
  EXPECT_EQ(CountLogged("长按触发"), 0);

  press->LongPress(true);
  for (int i = 0; i < 70; ++i) Frame();
  EXPECT_EQ(CountLogged("长按触发"), 1) << "held past its second, once";
  // Firing clears the flag, which is why the release that follows has nothing to cancel.
  EXPECT_FALSE(press->IsStart);
  press->LongPress(false);
  EXPECT_EQ(CountLogged("长按取消"), 1) << "a release after firing says nothing";
}

TEST_F(Widgets, TheTouchInspectorSimulatesTheMouseAndAPinchSnapsAShrunkObjectBack) {
  engine::Input::setMultiTouchEnabled(true);
  // Turned off first, so that finding it on after a frame can only be the component's doing.
  engine::Input::setSimulateMouseWithTouches(false);
  auto* canvas = MakeCanvas({Node("Model", {{{"type", "RectTransform"}}, {{"type", "Touch"}}})});
  engine::GameObject* model = canvas->Find("Model");
  Frame();
  EXPECT_TRUE(engine::Input::simulateMouseWithTouches()) << "the inspector lets touches drive the mouse";
  // Sets two fingers down around the middle of the screen and moves each out by 20 a step: 200
  // apart with 10 moves ends at 600. Both are lifted at the end, so the next pinch starts fresh.
  auto pinch = [](float apart, int moves) {
    engine::Input::InjectTouchDown(0, {540 - apart / 2, 960});
    engine::Input::InjectTouchDown(1, {540 + apart / 2, 960});
    Frame();
    for (int step = 1; step <= moves; ++step) {
      engine::Input::InjectTouchMove(0, {540 - apart / 2 - 20.0f * static_cast<float>(step), 960});
      engine::Input::InjectTouchMove(1, {540 + apart / 2 + 20.0f * static_cast<float>(step), 960});
      Frame();
    }
    engine::Input::InjectTouchUp(0, {0, 960});
    engine::Input::InjectTouchUp(1, {1080, 960});
    Frame();
  };
  pinch(200, 10);
  EXPECT_GT(model->transform().localScale().x, 1.2f) << "spreading fingers grow it";
  // Below its normal size a single widening step, 200 to 240, sets the scale to exactly 1 and does
  // not grow it bit by bit.
  model->transform().setLocalScale({0.5f, 0.5f, 0.5f});
  pinch(200, 1);
  EXPECT_EQ(model->transform().localScale(), (engine::Vector3{1, 1, 1})) << "one pinching frame sets it back to 1";
  // Near the screen's top edge the fingers belong to the panel, not the model.
  model->transform().setLocalScale({0.5f, 0.5f, 0.5f});
  engine::Input::InjectTouchDown(0, {400, 1850});
  engine::Input::InjectTouchDown(1, {600, 1850});
  Frame();
  // Widens the gap from 200 to 220, which lower on the screen would have set the scale to 1. At
  // height 1850 of 1920 it must stay at 0.5.
  engine::Input::InjectTouchMove(0, {380, 1850});
  Frame();
  EXPECT_FLOAT_EQ(model->transform().localScale().x, 0.5f);
}
