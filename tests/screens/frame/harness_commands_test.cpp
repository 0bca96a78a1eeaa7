/*
 * Runs one-line harness scripts against open panels and compares the output or the error text.
 * Dumps show the state of the panels, press works a control directly by its path, tap goes through
 * the hit test, and wait checks a condition. A refused command makes the script fail with a
 * reason, while a tap that merely lands elsewhere does not.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/world.h"
#include "panel_fixture.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/ui_tips_panel.h"

namespace {

// Feeds the script through string streams. The output is replaced on each call, so one string can
// serve several runs.
bool RunScript(engine::Harness& harness, const std::string& script, std::string& out, std::string& error) {
  std::istringstream in(script);
  std::ostringstream text;
  const bool ok = harness.RunScript(in, text, error);
  out = text.str();
  return ok;
}

}  // namespace

TEST_F(PanelTest, DumpUiListsPanelsAndTheirControls) {
  Panels().Open<TestPopPanel>(0, Data(1));
  Panels().Open<TestPlainPanel>(PanelLayer::Hud);
  Panels().Hide<TestPlainPanel>();
  // The dump gives a fill only for a filled image, so the type is changed to make fill=1 appear.
  Panels().Get<TestPopPanel>()->gameObject().Find("Offset/Bg")->GetComponent<engine::Image>()->setType(engine::ImageType::Filled);
  // An object hidden from the hierarchy must stay out of the dump, so Scratch is missing from the
  // text below.
  engine::World::CreateObject("Scratch", Panels().Get<TestPopPanel>()->gameObject().Find("Offset"))->setHiddenFromHierarchy(true);
  std::string out, error;
  ASSERT_TRUE(RunScript(harness, "dump ui\n", out, error)) << error;
  // Panels come by layer, not by opening: the plain panel on layer -1 was opened second but stands
  // first.
  EXPECT_EQ(out,
            "panel TestPlainPanel layer=-1 hidden\n"
            "  Box active\n"
            "panel TestPopPanel layer=0 shown\n"
            "  Offset active\n"
            "  Offset/Bg active fill=1\n"
            "  Offset/Title active text=\"7001\"\n"
            "  Offset/BtnClose active sprite=Game:btn_red_m\n");

  // The text ends in the first two bytes of a three-byte UTF-8 character. The dump puts the
  // replacement character, EF BF BD, in their place so that its output stays valid UTF-8.
  Panels().Get<TestPopPanel>()->gameObject().Find("Offset/Title")->GetComponent<engine::Text>()->setText("ab\xE4\xB8");
  ASSERT_TRUE(RunScript(harness, "dump ui\n", out, error)) << error;
  EXPECT_NE(out.find("Offset/Title active text=\"ab\xEF\xBF\xBD\""), std::string::npos) << "a text cut inside a character";
}

TEST_F(PanelTest, PressClicksTheControlAtAPathInsideAPanel) {
  Panels().Open<TestPopPanel>(0, Data(1));
  std::string out, error;
  ASSERT_TRUE(RunScript(harness, "press TestPopPanel Offset/BtnClose\n", out, error)) << error;
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr);

  // The first case relies on the press above having closed the popup.
  const struct {
    const char* script;
    const char* why;
  } refused[] = {
      {"press TestPopPanel Offset/BtnClose\n", "no panel TestPopPanel is open"},
      {"press TestPlainPanel\n", "expects PANEL PATH"},
      {"press TestPlainPanel Nothing\n", "TestPlainPanel has no control Nothing"},
      {"press TestPlainPanel Box\n", "Box is neither a button nor a toggle"},
  };
  // Opened so that the later cases fail on the path or the control and not on a missing panel.
  Panels().Open<TestPlainPanel>();
  for (const auto& r : refused) {
    EXPECT_FALSE(RunScript(harness, r.script, out, error));
    EXPECT_NE(error.find(r.why), std::string::npos) << error;
  }
  // Press respects a disabled button even though it skips the hit test.
  Panels().Open<TestPopPanel>()->gameObject().Find("Offset/BtnClose")->GetComponent<engine::Button>()->setInteractable(false);
  EXPECT_FALSE(RunScript(harness, "press TestPopPanel Offset/BtnClose\n", out, error));
  EXPECT_NE(error.find("not interactable"), std::string::npos);
}

namespace {
// A full-screen shade that takes every tap, as an overlay does.
class TestCoverPanel : public PanelOf<TestPopPanelData> {};
}  // namespace

TEST_F(PanelTest, ATapOnAControlGoesThroughTheHitTestAsAFingersWould) {
  // The image stretches over the whole screen and is partly transparent: the controls below remain
  // visible but get no taps.
  Write("UI/Prefab/TestCoverPanel.json", R"({"name": "TestCoverPanel", "components": [{"type": "RectTransform", "stretch": true},
    {"type": "Image", "color": "#00000040"}]})");
  PanelManager::Register<TestCoverPanel>("TestCoverPanel");
  std::string out, error;
  Panels().Open<TestPopPanel>(0, Data(1));
  // The offset is counted from the control's centre. 120 to the right misses the button, yet the
  // script succeeds because the tap itself was made.
  ASSERT_TRUE(RunScript(harness, "tap ui TestPopPanel Offset/BtnClose 120 0\n", out, error)) << error;
  EXPECT_NE(Panels().Get<TestPopPanel>(), nullptr) << "beside the button";

  // The guide layer lies above the popup's layer 0, so the shade is hit first.
  Panels().Open<TestCoverPanel>(PanelLayer::Guide);
  ASSERT_TRUE(RunScript(harness, "tap ui TestPopPanel Offset/BtnClose\n", out, error)) << error;
  EXPECT_NE(Panels().Get<TestPopPanel>(), nullptr) << "the shade above takes the tap";

  Panels().Close<TestCoverPanel>();
  // The closed shade needs a frame to go before the next tap.
  harness.Frames(1);
  // A negative second offset goes up.
  ASSERT_TRUE(RunScript(harness, "tap ui TestPopPanel Offset/BtnClose 10 -10\n", out, error)) << error;
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr) << "on the button, a little right of and above its centre";

  Panels().Open<TestPlainPanel>();
  Panels().Get<TestPlainPanel>()->gameObject().Find("Box")->SetActive(false);
  const struct {
    const char* script;
    const char* why;
  } refused[] = {
      {"tap ui TestPopPanel Offset/BtnClose\n", "line 1: tap: no panel TestPopPanel is open"},
      {"tap ui TestPlainPanel Box\n", "line 1: tap: Box is not shown"},
      {"tap ui TestPlainPanel\n", "line 1: tap: expects ui PANEL PATH [DX DY]"},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(RunScript(harness, r.script, out, error));
    // The whole message is compared, including the script's line and the command's name.
    EXPECT_EQ(error, r.why);
  }
}

TEST_F(PanelTest, ConditionsAndDumpsOfPanelsAndToasts) {
  Panels().Open<TestPopPanel>(0, Data(1));
  Panels().Open<TestPlainPanel>();
  Panels().Hide<TestPlainPanel>();
  auto tip = std::make_shared<UITipsPanelData>();
  tip->contentString = "金币不足";
  Panels().Open<UITipsPanel>(PanelLayer::Front, tip);
  // A hidden panel still counts as open elsewhere, but one that was never opened is closed and not
  // hidden.
  const struct {
    const char* condition;
    bool holds;
  } cases[] = {
      {"panel TestPopPanel shown", true},  {"panel TestPopPanel open", true},    {"panel TestPlainPanel hidden", true},
      {"panel TestPlainPanel shown", false}, {"panel TestQuitterPanel closed", true}, {"panel TestQuitterPanel hidden", false},
      {"toast 金币不足", true},              {"toast \"金币 不足\"", false},
  };
  std::string out, error;
  // Within 0 asks for the condition at once, so a false one fails without waiting.
  for (const auto& c : cases)
    EXPECT_EQ(RunScript(harness, std::string("wait until ") + c.condition + " within 0\n", out, error), c.holds)
        << c.condition << ": " << error;
  ASSERT_TRUE(RunScript(harness, "dump toasts\n", out, error)) << error;
  EXPECT_NE(out.find("\"金币不足\""), std::string::npos) << out;
  // An unknown state word is refused as a mistake in the script and is not waited for.
  EXPECT_FALSE(RunScript(harness, "wait until panel TestPopPanel gone\n", out, error));
  EXPECT_EQ(error, "line 1: wait: expects 'panel NAME shown|hidden|open|closed'");
}
