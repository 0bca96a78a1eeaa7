#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "panel_fixture.h"

namespace {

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
  Panels().Get<TestPopPanel>()->gameObject().Find("Offset/Bg")->GetComponent<engine::Image>()->setType(engine::ImageType::Filled);
  std::string out, error;
  ASSERT_TRUE(RunScript(harness, "dump ui\n", out, error)) << error;
  EXPECT_EQ(out,
            "panel TestPlainPanel layer=-1 hidden\n"
            "  Box active\n"
            "panel TestPopPanel layer=0 shown\n"
            "  Offset active\n"
            "  Offset/Bg active fill=1\n"
            "  Offset/Title active text=\"7001\"\n"
            "  Offset/BtnClose active sprite=Game:btn_red_m\n");

  Panels().Get<TestPopPanel>()->gameObject().Find("Offset/Title")->GetComponent<engine::Text>()->setText("ab\xE4\xB8");
  ASSERT_TRUE(RunScript(harness, "dump ui\n", out, error)) << error;
  EXPECT_NE(out.find("Offset/Title active text=\"ab\xEF\xBF\xBD\""), std::string::npos) << "a text cut inside a character";
}

TEST_F(PanelTest, PressClicksTheControlAtAPathInsideAPanel) {
  Panels().Open<TestPopPanel>(0, Data(1));
  std::string out, error;
  ASSERT_TRUE(RunScript(harness, "press TestPopPanel Offset/BtnClose\n", out, error)) << error;
  EXPECT_EQ(Panels().Get<TestPopPanel>(), nullptr);

  const struct {
    const char* script;
    const char* why;
  } refused[] = {
      {"press TestPopPanel Offset/BtnClose\n", "no panel TestPopPanel is open"},
      {"press TestPlainPanel\n", "expects PANEL PATH"},
      {"press TestPlainPanel Nothing\n", "TestPlainPanel has no control Nothing"},
      {"press TestPlainPanel Box\n", "Box is neither a button nor a toggle"},
  };
  Panels().Open<TestPlainPanel>();
  for (const auto& r : refused) {
    EXPECT_FALSE(RunScript(harness, r.script, out, error));
    EXPECT_NE(error.find(r.why), std::string::npos) << error;
  }
  Panels().Open<TestPopPanel>()->gameObject().Find("Offset/BtnClose")->GetComponent<engine::Button>()->setInteractable(false);
  EXPECT_FALSE(RunScript(harness, "press TestPopPanel Offset/BtnClose\n", out, error));
  EXPECT_NE(error.find("not interactable"), std::string::npos);
}
