// The two loading screens keep their times: the bar's 2 s of real time, the intro's
// 38.18 s of game time or none for a returning player, and 0.2 s more before the main
// screen and the HUD show and a first run's tutorial begins. Each shows the logo and
// the movie of the player's language group.
#include "engine/effects/video_player.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/settings/setting_asset.h"
#include "frame/timing/timer.h"
#include "screens/frame/loading/ui_loading_before_panel.h"
#include "screens/frame/loading/ui_loading_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Keeps the main screen and the HUD open but hidden, so a test can tell when the loading screens
// bring them up. Tests pick the harness whose frame length suits the time they measure.
class LoadingScreens : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    // The movies are linked into the test's resource root instead of copied. The base set-up has
    // to run first, as it prepares that root.
    std::filesystem::create_directory_symlink(std::filesystem::path(TEMPLE_SOURCE_DIR) / "assets/Video",
                                              engine::Resources::Root() / "Video");
    EventMgr::Register(EventUtil::onGuideTriggered, &triggers, &Triggers::Note);
    RunTimers();
    PanelManager& panels = PanelManager::instance();
    // Both screens must have been opened once, because HomeShown dereferences them. Hiding them
    // afterwards makes it start out false.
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
  // The names of the objects among `names` that are active below the open panel.
  static std::vector<std::string> Active(const char* panel, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* name : names)
      if (engine::GameObject* object = PanelManager::instance().Get(panel)->gameObject().Find(name); object && object->activeSelf())
        out.push_back(name);
    return out;
  }

  // Records the guide triggers in the order they are raised, so a test can check both that one
  // came and that none came too early.
  struct Triggers {
    void Note(int trigger) { raised.push_back(trigger); }
    std::vector<int> raised;
  } triggers;

  // A frame of this harness lasts as long as one step of the bar, so frames can be counted as
  // steps.
  engine::Harness bar{{.step = UILoadingBeforePanel::kStep}};
  // Four of these frames make the 0.2 s wait. Tests look after three and after five, so rounding
  // at the exact moment cannot decide the result.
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
  // The time is a sum of 66 float steps of 0.03 s, hence the small tolerance.
  EXPECT_NEAR(screen->curTime_, 1.98f, 1e-4);
  // 67 steps of 0.03 s make 2.01 s, the first sum above the limit.
  BarSteps(1);
  EXPECT_FALSE(PanelOpen("UILoadingBeforePanel")) << "the 67th step passes 2 s";
  EXPECT_TRUE(PanelOpen("UILoadingPanel")) << "the intro follows";
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::setTimeScale(1);
}

TEST_F(LoadingScreens, TheBarDrawsItsShareIntoTheTemplatesControls) {
  Save().SetIsOkGuideStep1(true);
  const std::filesystem::path prefab = engine::Resources::Root() / "UI/Prefab/UILoadingBeforePanel.json";
  // Replaces the template in the test's root with a small one holding just the controls the bar
  // draws into. The temporary stream closes at the end of the statement, so the file is complete
  // before the screen is opened.
  std::ofstream(prefab) << R"({"name": "UILoadingBeforePanel",
    "components": [{"type": "RectTransform", "stretch": true}, {"type": "UILoadingBeforePanel"}],
    "children": [{"name": "Text_Des", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "Bar", "components": [{"type": "RectTransform"}], "children": [
                   {"name": "LevelSlider", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"}],
                    "children": [{"name": "VFX", "components": [{"type": "RectTransform"}]}]}]}]})";
  OpenFirstScreen();
  auto* screen = PanelManager::instance().Get<UILoadingBeforePanel>();
  const auto shown = [screen] { return screen->gameObject().Find("Text_Des")->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(shown(), "0%");
  BarSteps(66);
  // After 66 steps the share is 1.98 / 2 = 0.99. The text reads 98% at that point, while the fill
  // and the effect below follow the 0.99.
  EXPECT_EQ(shown(), "98%");
  // The effect travels 995 units over the whole bar, so at a share of 0.99 it stands at about 985.
  EXPECT_NEAR(screen->gameObject().Find("Bar/LevelSlider/VFX")->transform().localPosition().x, 0.99f * 995, 0.5f);
  EXPECT_NEAR(screen->gameObject().Find("Bar/LevelSlider")->GetComponent<engine::Image>()->fillAmount(), 0.99f, 1e-4);
}

TEST_F(LoadingScreens, AReturningPlayerSkipsTheIntroAndSeesTheHomeScreensAFifthOfASecondLater) {
  Save().SetIsOkGuideStep1(true);
  PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
  EXPECT_FALSE(PanelOpen("UILoadingPanel")) << "closed in the frame it opened";
  // Three frames are 0.15 s, still short of the 0.2 s wait; the two below bring it to 0.25 s.
  twentieths.Frames(3);
  EXPECT_FALSE(HomeShown());
  twentieths.Frames(2);
  EXPECT_TRUE(HomeShown());
  EXPECT_TRUE(triggers.raised.empty()) << "no tutorial for a player past its first step";
}

TEST_F(LoadingScreens, AFirstRunWatchesTheWholeIntroAndThenTheTutorialBegins) {
  struct Case {
    bool tutorialOn;
    std::vector<int> raised;
  };
  // With the tutorial on, trigger 1 is raised once; with it off, nothing is raised though the
  // screens appear just the same.
  for (const Case& c : {Case{true, {1}}, Case{false, {}}}) {
    Save().SetIsOpenGuide(c.tutorialOn);
    // The recorder is shared by both cases, so the first one's trigger must not be left for the
    // second.
    triggers.raised.clear();
    PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
    // 38 s is just short of the 38.18 s intro. At 38.3 s it has closed but the 0.2 s wait runs
    // until 38.38 s, and at 38.5 s that is over too.
    harness.Seconds(38);
    EXPECT_TRUE(PanelOpen("UILoadingPanel"));
    harness.Seconds(0.3f);
    EXPECT_FALSE(PanelOpen("UILoadingPanel"));
    EXPECT_TRUE(triggers.raised.empty()) << "not before the home screens";
    harness.Seconds(0.2f);
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(triggers.raised, c.raised) << (c.tutorialOn ? "tutorial on" : "tutorial off");
  }
}

TEST_F(LoadingScreens, LogosAndMoviesFollowTheLanguageGroup) {
  struct Case {
    engine::SystemLanguage device;
    const char* logo;
    const char* movie;
  };
  // The language setting outlives this test, so it is kept here and put back after the loop.
  const engine::SystemLanguage kept = CurrentSettingAsset().Language;
  for (const Case& c : {Case{engine::SystemLanguage::ChineseSimplified, "logoCH", "movieCN"},
                        Case{engine::SystemLanguage::ChineseTraditional, "logoTW", "movieTW"},
                        // A language without a table of its own reads the Traditional texts.
                        Case{engine::SystemLanguage::English, "logoTW", "movieTW"},
                        Case{engine::SystemLanguage::Japanese, "logoJA", "movieJP"},
                        Case{engine::SystemLanguage::Thai, "logoThai", "movieThai"},
                        Case{engine::SystemLanguage::Vietnamese, "logoVie", "movieVie"}}) {
    CurrentSettingAsset().Language = c.device;
    OpenFirstScreen();
    // The age image and the health tip are among the names asked for, so a result with the logo
    // alone also shows that neither of them is active.
    EXPECT_EQ(Active("UILoadingBeforePanel", {"logoCH", "logoTW", "logoJA", "logoThai", "logoVie", "ImgAge", "healthTip"}),
              std::vector<std::string>{c.logo});
    // Closed by hand before the bar has run, so the intro is opened directly and not by the bar's
    // end.
    PanelManager::instance().Close("UILoadingBeforePanel");
    PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
    EXPECT_EQ(Active("UILoadingPanel", {"movieCN", "movieTW", "movieJP", "movieThai", "movieVie"}), std::vector<std::string>{c.movie});
    auto* movie = PanelManager::instance().Get("UILoadingPanel")->gameObject().Find(c.movie)->GetComponent<engine::VideoPlayer>();
    EXPECT_TRUE(movie->isPlaying()) << c.movie;
    EXPECT_NEAR(movie->length(), 38.2, 0.05) << c.movie;
    PanelManager::instance().Close("UILoadingPanel");
    // No frames run in this loop, so the intro's timer is still pending. It is removed here so
    // that it cannot end the intro of a later case.
    Timer::DestroyTimer(UILoadingPanel::kTimer, false);
  }
  CurrentSettingAsset().Language = kept;
}

TEST_F(LoadingScreens, AMovieThatCannotBePlayedLeavesTheTimerAsItWas) {
  // Removing a symbolic link deletes the link and not what it points to. A real directory then
  // takes its place, so the damaged file below is written into the test's root and not through the
  // link into the assets.
  std::filesystem::remove(engine::Resources::Root() / "Video");
  std::filesystem::create_directory(engine::Resources::Root() / "Video");
  std::ofstream(engine::Resources::Root() / "Video/intro_ch.webm") << "a damaged download";
  PanelManager::instance().Open("UILoadingPanel", PanelLayer::Front);
  harness.Seconds(38);
  EXPECT_TRUE(PanelOpen("UILoadingPanel"));
  EXPECT_FALSE(log.Texts(engine::LogType::Error).empty()) << "the broken clip is told";
  // This makes 38.5 s in all, past the 38.18 s the timer takes, so the intro ends without a movie
  // that plays.
  harness.Seconds(0.5f);
  EXPECT_FALSE(PanelOpen("UILoadingPanel"));
}

TEST_F(LoadingScreens, SkippingTheIntroEndsItAndCallsOffItsOwnEnd) {
  // This template gives the intro a BtnClose to press. It must be written before the panel is
  // opened.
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
  // If the timer were left after the skip, it would run the intro's end a second time at 38.18 s.
  EXPECT_FALSE(Timer::GetIsExistTimer(UILoadingPanel::kTimer));
  // The home screens still come 0.2 s after the intro ends, counted here from the skip.
  harness.Seconds(0.3f);
  EXPECT_TRUE(HomeShown());
}

}  // namespace
