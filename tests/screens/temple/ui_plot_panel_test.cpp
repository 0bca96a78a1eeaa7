// The story dialogue over the shipped story table: lines typed one after the other, the
// tap that finishes a line or goes on, the question, and what each answer pays.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/typewriter_effect.h"
#include "screens/temple/ui_plot_panel.h"
#include "simulation/activities/story/plot_manager.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Tells stories of the shipped table and walks through them by pressing the dialogue's buttons. A
// line takes two taps, one to finish its typing and one to go on, or just the second if time has
// let it type out. After the last line comes either the question, where only an answer leads on,
// or the end of the story. The star count and the stories already complete decide what is told, so
// they are set before the dialogue opens.
class Dialogue : public ScreensMapTest {
 protected:
  void SetUp() override {
    ScreensMapTest::SetUp();
    RunTimers();
  }
  // The story standing at spot `spot` once the player holds `stars`, told by a tap there.
  UIPlotPanel* Tell(int stars, int spot) {
    // The order matters: CheckPlot places stories by the star count just written, and OpenPanel
    // can only tell what it has placed. The result is null if no dialogue opened.
    Save().MyUserData().star = stars;
    PlotManager::instance().CheckPlot();
    PlotManager::instance().OpenPanel(spot);
    return PanelManager::instance().Get<UIPlotPanel>();
  }
  static void Tap(UIPlotPanel& panel, const char* path) { panel.Control<engine::Button>(path)->Press(); }
  static std::string Shown(UIPlotPanel& panel, const char* path) { return panel.Control<engine::Text>(path)->text(); }
  static TypewriterEffect& Writer(UIPlotPanel& panel) {
    return *panel.FindControl("Offset/Text_des")->GetComponent<TypewriterEffect>();
  }
  static std::string Text(const char* key) { return Localization::Get(key); }
};

TEST_F(Dialogue, ATapFinishesTheLineBeingTypedAndTheNextGoesOn) {
  UIPlotPanel* panel = Tell(5, 1);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Shown(*panel, "Offset/NameBoard/Text_Name"), Text("7001"));
  EXPECT_FALSE(panel->FindControl("Offset/Btns")->activeSelf());
  // Ten frames let the typing begin but not end, so the text shown must still be shorter than the
  // whole line.
  harness.Frames(10);
  EXPECT_TRUE(Writer(*panel).IsTyping());
  EXPECT_LT(Shown(*panel, "Offset/Text_des").size(), Text("9500").size());

  Tap(*panel, "BtnMask");
  EXPECT_EQ(Shown(*panel, "Offset/Text_des"), Text("9500")) << "the whole line at once";
  EXPECT_EQ(panel->LineIndex(), 0);
  Tap(*panel, "BtnMask");
  EXPECT_EQ(panel->LineIndex(), 1);
  EXPECT_TRUE(Writer(*panel).IsTyping());
  // Twenty seconds let the second line type out by itself, so the next tap goes straight to the
  // question and is not used up on finishing the line.
  harness.Seconds(20);
  EXPECT_EQ(Shown(*panel, "Offset/Text_des"), Text("9501"));

  Tap(*panel, "BtnMask");
  EXPECT_TRUE(panel->FindControl("Offset/Btns")->activeSelf());
  EXPECT_EQ(Shown(*panel, "Offset/Text_des"), Text("9502")) << "the question, not typed";
  EXPECT_EQ(Shown(*panel, "Offset/Btns/BtnA/Text_A"), Text("8110"));
  EXPECT_EQ(Shown(*panel, "Offset/Btns/BtnB/Text_B"), Text("8111"));
  Tap(*panel, "BtnMask");
  EXPECT_TRUE(panel->FindControl("Offset/Btns")->activeSelf()) << "a tap over the question changes nothing";
  // The extra tap over the question must not add a second "1,2".
  EXPECT_EQ((Analytics("plot")), (std::vector<std::string>{"1,1", "1,2"})) << "the end is reported once";
}

// The arrow at the box's corner says a tap goes on: never while a line types, never over
// the question (the answers are what goes on there), and it bobs while it waits.
TEST_F(Dialogue, TheArrowAsksForATapOnlyWhileATypedLineWaits) {
  UIPlotPanel* panel = Tell(5, 1);
  ASSERT_NE(panel, nullptr);
  engine::GameObject* arrow = panel->FindControl("Offset/Next");
  ASSERT_NE(arrow, nullptr);
  // Runs the step and then one frame, so the arrow has been updated before it is read.
  // activeInHierarchy also gives false when a parent of the arrow is hidden.
  const auto shownAfter = [&](auto step) {
    step();
    harness.Frames(1);
    return arrow->activeInHierarchy();
  };
  EXPECT_FALSE(shownAfter([&] { harness.Frames(10); })) << "the first line is typing";
  EXPECT_TRUE(shownAfter([&] { Tap(*panel, "BtnMask"); })) << "the line finished by a tap";
  // The height is read while the arrow waits and again 0.3 s later with no tap between, so only
  // its own movement can change it.
  const float high = engine::RectTransform::Of(*arrow)->anchoredPosition().y;
  harness.Seconds(0.3f);
  EXPECT_NE(engine::RectTransform::Of(*arrow)->anchoredPosition().y, high) << "it bobs";
  EXPECT_FALSE(shownAfter([&] { Tap(*panel, "BtnMask"); })) << "the next line is typing";
  EXPECT_TRUE(shownAfter([&] { harness.Seconds(20); })) << "the line typed out by itself";
  EXPECT_FALSE(shownAfter([&] { Tap(*panel, "BtnMask"); })) << "the question waits for an answer";
}

TEST_F(Dialogue, AnAnswerWithoutARewardTellsTheStoryAtOnce) {
  UIPlotPanel* panel = Tell(5, 1);
  // Story 1 has two lines. Taps 1 and 2 finish and pass the first, 3 and 4 the second, which
  // brings up the question; taps 5 and 6 fall on the question and change nothing.
  for (int tap = 0; tap < 6; ++tap) Tap(*panel, "BtnMask");
  Tap(*panel, "Offset/Btns/BtnB");
  EXPECT_FALSE(PanelOpen("UIPlotPanel"));
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel"));
  EXPECT_TRUE(PlotManager::instance().IsComplete("1"));
  // The second number tells the answers apart: 4 for BtnB here, 3 for BtnA in the next test.
  EXPECT_EQ(Analytics("plot").back(), "1,4");
}

TEST_F(Dialogue, TheFirstAnswerPaysItsCoinsWhenClaimed) {
  UIPlotPanel* panel = Tell(5, 1);
  for (int tap = 0; tap < 6; ++tap) Tap(*panel, "BtnMask");
  Tap(*panel, "Offset/Btns/BtnA");
  // The answer itself completes the story; the reward is still waiting to be claimed at this
  // point.
  EXPECT_TRUE(PlotManager::instance().IsComplete("1"));
  EXPECT_EQ(Analytics("plot").back(), "1,3");
  auto* popup = PanelManager::instance().Get<UIRewardInfoPanel>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->data().itemDatas.size(), 1u);
  EXPECT_EQ(popup->data().itemDatas[0].id, "1");
  EXPECT_EQ(popup->data().itemDatas[0].num, 100);
  EXPECT_EQ(popup->data().sourceType, GetItemSourceType::plot);
  EXPECT_FALSE(popup->data().isShowAdBtn);
  // Read after the answer and right before the claim, so the difference of 100 is what the claim
  // alone pays.
  const BigDecimal before = UserDataManager::instance().Coins();
  popup->Claim(1);
  EXPECT_EQ(UserDataManager::instance().Coins(), before + BigDecimal("100"));
}

TEST_F(Dialogue, AStoryWithoutAQuestionEndsWithTheTapAfterItsLastLine) {
  // Story 3 (spot 4, after story 2) has four lines and no question.
  PlotManager::instance().PlotDatas_pos(1)[0].isComplete = true;
  // Story 3 waits for the stories before it, so the first entries of spots 1 and 2 are marked
  // complete by hand instead of being played through.
  PlotManager::instance().PlotDatas_pos(2)[0].isComplete = true;
  UIPlotPanel* panel = Tell(22, 4);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->data().configKey, "3");
  // Four lines at two taps each make eight. The seventh only finishes the typing of the fourth
  // line, so the panel must still be open; the eighth closes it and completes the story.
  for (int tap = 0; tap < 7; ++tap) Tap(*panel, "BtnMask");
  EXPECT_TRUE(PanelOpen("UIPlotPanel")) << "four lines, each finished then passed";
  Tap(*panel, "BtnMask");
  EXPECT_FALSE(PanelOpen("UIPlotPanel"));
  EXPECT_TRUE(PlotManager::instance().IsComplete("3"));
}

TEST_F(Dialogue, ATapOnASpotNumberOutsideTwoToTenTellsSpotOne) {
  Save().MyUserData().star = 5;
  PlotManager::instance().CheckPlot();
  // 0 and -3 lie below the range and 11 just above it, so both ends of the fallback to spot 1 are
  // tried.
  for (const int spot : {0, 11, -3}) {
    PlotManager::instance().OpenPanel(spot);
    ASSERT_TRUE(PanelOpen("UIPlotPanel")) << spot;
    EXPECT_EQ(PanelManager::instance().Get<UIPlotPanel>()->data().configKey, "1") << spot;
    // Closed and given a frame, so the next pass finds a dialogue opened by its own call and not
    // the one left from this spot.
    PanelManager::instance().Close<UIPlotPanel>();
    harness.Frames(1);
  }
}

}  // namespace
