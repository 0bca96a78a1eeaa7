// The two loading screens keep their times: the bar's 2 s of real time, the intro's
// 38.18 s of game time or none for a returning player, and 0.2 s more before the main
// screen and the HUD show.
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/timing/timer.h"
#include "screens/frame/loading/ui_loading_before_panel.h"
#include "screens/frame/loading/ui_loading_panel.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

class LoadingScreens : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    RunTimers();
    PanelManager& panels = PanelManager::instance();
    panels.Open("UIHudPanel", PanelLayer::Hud);
    panels.Open("UIMainPanel");
    panels.Hide("UIMainPanel");
    panels.Hide("UIHudPanel");
  }
  static void OpenFirstScreen() { PanelManager::instance().Open("UILoadingBeforePanel", PanelLayer::Front); }
  static bool HomeShown() {
    PanelManager& panels = PanelManager::instance();
    return panels.Get("UIMainPanel")->isShown() && panels.Get("UIHudPanel")->isShown();
  }
  // Frames of exactly one bar step each.
  void BarSteps(int count) { bar.Frames(count); }

  engine::Harness bar{{.step = UILoadingBeforePanel::kStep}};
  engine::Harness twentieths{{.step = 0.05f}};
};

TEST_F(LoadingScreens, TheBarFillsInStepsOfRealTimeAndNeverShowsAHundred) {
  engine::Time::setTimeScale(0);  // the bar runs on real time
  OpenFirstScreen();
  BarSteps(33);
  EXPECT_TRUE(PanelOpen("UILoadingBeforePanel"));
  BarSteps(33);
  ASSERT_TRUE(PanelOpen("UILoadingBeforePanel")) << "66 steps are 1.98 s";
  auto* screen = PanelManager::instance().Get<UILoadingBeforePanel>();
  EXPECT_NEAR(screen->m_curTime, 1.98f, 1e-4);
  BarSteps(1);
  EXPECT_FALSE(PanelOpen("UILoadingBeforePanel")) << "the 67th step passes 2 s";
  EXPECT_TRUE(PanelOpen("UILoadingPanel")) << "the intro follows";
  engine::Time::setTimeScale(1);
}

TEST_F(LoadingScreens, TheBarDrawsItsShareIntoTheTemplatesControls) {
  Save().SetIsOkGuideStep1(true);
  const std::filesystem::path prefab = engine::Resources::Root() / "UI/Prefab/UILoadingBeforePanel.json";
  std::ofstream(prefab) << R"({"name": "UILoadingBeforePanel",
    "components": [{"type": "RectTransform", "stretch": true}, {"type": "UILoadingBeforePanel"}],
    "children": [{"name": "Text_Des", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "VFX", "components": [{"type": "RectTransform"}]}]})";
  OpenFirstScreen();
  auto* screen = PanelManager::instance().Get<UILoadingBeforePanel>();
  const auto shown = [screen] { return screen->gameObject().Find("Text_Des")->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(shown(), "0%");
  BarSteps(66);
  EXPECT_EQ(shown(), "98%");
  EXPECT_NEAR(screen->gameObject().Find("VFX")->transform().localPosition().x, 0.99f * 995, 0.5f);
}

TEST_F(LoadingScreens, AReturningPlayerSkipsTheIntroAndSeesTheHomeScreensAFifthOfASecondLater) {
  Save().SetIsOkGuideStep1(true);
  PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
  EXPECT_FALSE(PanelOpen("UILoadingPanel")) << "closed in the frame it opened";
  twentieths.Frames(3);
  EXPECT_FALSE(HomeShown());
  twentieths.Frames(2);
  EXPECT_TRUE(HomeShown());
}

TEST_F(LoadingScreens, AFirstRunWatchesTheWholeIntro) {
  PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
  harness.Seconds(38);
  EXPECT_TRUE(PanelOpen("UILoadingPanel"));
  harness.Seconds(0.5f);
  EXPECT_FALSE(PanelOpen("UILoadingPanel"));
  harness.Seconds(0.3f);
  EXPECT_TRUE(HomeShown());
}

TEST_F(LoadingScreens, SkippingTheIntroEndsItAndCallsOffItsOwnEnd) {
  std::ofstream(engine::Resources::Root() / "UI/Prefab/UILoadingPanel.json") << R"({"name": "UILoadingPanel",
    "components": [{"type": "RectTransform", "stretch": true}, {"type": "UILoadingPanel"}],
    "children": [{"name": "BtnClose", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]})";
  Panel* intro = PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
  ASSERT_TRUE(intro);
  harness.Seconds(1);
  engine::GameObject* skip = intro->gameObject().Find("BtnClose");
  ASSERT_TRUE(skip);
  skip->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(PanelOpen("UILoadingPanel"));
  EXPECT_FALSE(Timer::GetIsExistTimer(UILoadingPanel::kTimer));
  harness.Seconds(0.3f);
  EXPECT_TRUE(HomeShown());
}

}  // namespace
