// The studio's screens: the production screen's blueprints, ingredients and amount, the
// start of a job through the chooser, the bench's upgrade, the finish-now video, and the
// harvest's popup with the monk's rest.
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "frame/save/studio_kitchen_data.h"
#include "screens/frame/kit_colours.h"
#include "screens/activities/ui_ad_get_studio_reward_panel.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/activities/studio/studio_manager.h"
#include "tables/item_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Fixture for the studio's panels. The helpers read and write the save that the panels and
// StudioManager use, so a field set through Bench is what the next press acts on.
class StudioScreens : public MonkScreensTest {
 protected:
  // The bench id is used directly as the index into the saved list. The result is a reference, so
  // writes change the save.
  static WorkbenchData& Bench(int id) { return Save().WorkbenchDatas()[static_cast<size_t>(id)]; }
  // The bench is chosen only through the panel's data, which has to be filled before the open.
  static UIStudioWorkPanel* OpenWork(int bench) {
    auto data = std::make_shared<UIStudioWorkPanelData>();
    data->WorkbenchId = bench;
    return PanelManager::instance().Open<UIStudioWorkPanel>(0, std::move(data), true);
  }
  static std::string TextAt(Panel& panel, const char* path) { return panel.Control<engine::Text>(path)->text(); }
};

TEST_F(StudioScreens, TheQuickestBlueprintIsChosenAndTheBagSetsTheMostPieces) {
  Hold("30", 10);  // item 34 needs 30:4 a piece
  UIStudioWorkPanel* work = OpenWork(1);
  ASSERT_NE(work, nullptr);
  ASSERT_NE(work->ChooseItemConfig(), nullptr);
  EXPECT_EQ(work->ChooseItemConfig()->key, "34");
  // Whole pieces only: 10 held at 4 a piece makes 2 and leaves 2 over.
  EXPECT_EQ(work->maxItemNumCanMake(), 2);
  // Three positions for a most of 2, because nothing at all is a position too: 0, 1 and 2.
  EXPECT_EQ(work->Control<engine::Scrollbar>("Offset/Amount/NumScrollbar")->numberOfSteps(), 3);
  EXPECT_EQ(work->itemNum(), 1);
  EXPECT_EQ(TextAt(*work, "Offset/Amount/TextNum"), Text("5176", {"1", "2"}));
  EXPECT_EQ(TextAt(*work, "Offset/TextTime"), Text("5177", {"5"}));
  EXPECT_TRUE(work->isEnoughToGo());
  // The middle field is the bench. The last one stays empty because no monk takes part yet.
  EXPECT_EQ(Analytics("studio"), std::vector<std::string>{"2,1,"});
}

TEST_F(StudioScreens, OneShortOfAPieceShowsRedOpensAtNothingAndGoRefuses) {
  Hold("30", 3);
  UIStudioWorkPanel* work = OpenWork(1);
  ASSERT_NE(work, nullptr);
  // Ingredient rows are named after the item they need, so the first row for item 30 is key30.
  engine::GameObject* need = work->FindControl("Offset/StudioNeedContent")->GetChild(0);
  EXPECT_EQ(need->name(), "key30");
  auto* count = need->Find("Text_Num")->GetComponent<engine::Text>();
  EXPECT_EQ(count->text(), "3/4");
  EXPECT_EQ(count->color(), kit_colours::kSignal);
  EXPECT_EQ(work->maxItemNumCanMake(), 0);
  EXPECT_EQ(work->itemNum(), 0);
  work->BtnAdd();
  EXPECT_EQ(work->itemNum(), 0) << "no step to take, and nothing divided by zero";
  Press(*work, "Offset/BtnGo");
  // A lack of ingredients has its own toast, 5025, apart from the 5187 given when the bag would do
  // but the amount is zero.
  EXPECT_EQ(LastToast(), Text("5025"));
}

// A truncated amount would give k - 1 for some k / most in floats (most 41 would open at
// none); the nearest step gives each count exactly, up and down.

TEST_F(StudioScreens, EveryMostOpensAtOneAndTheButtonsReachEachCount) {
  // The value is carried from step to step, so rounding errors add up as they would under repeated
  // presses. For a most of 4 the climb is 0.25, 0.5, 0.75, 1, read as 1 to 4 pieces.
  for (int most = 1; most <= 999; ++most) {
    float value = 1.0f / static_cast<float>(most);
    ASSERT_EQ(UIStudioWorkPanel::PiecesAt(most, value), 1) << "most " << most;
    for (int k = 2; k <= most; ++k) {
      value = UIStudioWorkPanel::StepUp(value, most);
      ASSERT_EQ(UIStudioWorkPanel::PiecesAt(most, value), k) << "most " << most;
    }
    value = UIStudioWorkPanel::StepUp(value, most);
    ASSERT_EQ(UIStudioWorkPanel::PiecesAt(most, value), most) << "the top holds";
    // The way down starts from the full value and ends at 0, one position lower than the screen
    // opens at.
    for (int k = most - 1; k >= 0; --k) {
      value = UIStudioWorkPanel::StepDown(value, most);
      ASSERT_EQ(UIStudioWorkPanel::PiecesAt(most, value), k) << "most " << most;
    }
  }
  EXPECT_EQ(UIStudioWorkPanel::PiecesAt(0, 1), 0);
  EXPECT_EQ(UIStudioWorkPanel::StepUp(-1, 0), 0) << "nothing divided by zero";
  EXPECT_EQ(UIStudioWorkPanel::StepUp(-1, 5), 1) << "not set yet: all the way up";

  // The screen itself, at a most whose fraction truncates short.
  Hold("30", 4 * 41);
  UIStudioWorkPanel* work = OpenWork(1);
  ASSERT_NE(work, nullptr);
  // 164 held at 4 a piece gives exactly 41.
  ASSERT_EQ(work->maxItemNumCanMake(), 41);
  EXPECT_EQ(work->itemNum(), 1);
  for (int k = 2; k <= 41; ++k) {
    Press(*work, "Offset/Amount/BtnAdd");
    ASSERT_EQ(work->itemNum(), k);
  }
  EXPECT_EQ(TextAt(*work, "Offset/Amount/TextNum"), Text("5176", {"41", "41"}));
}

TEST_F(StudioScreens, GoRefusesWithoutAnAmountOrAnAbleMonkAndElseOpensTheChooser) {
  // Enough for two pieces, so the refusals below cannot come from the ingredients.
  Hold("30", 8);
  UIStudioWorkPanel* work = OpenWork(1);
  ASSERT_NE(work, nullptr);
  // ChangeSlider takes the slider's fraction, not a count: 0 is no pieces and 1 is the most.
  work->ChangeSlider(0);
  Press(*work, "Offset/BtnGo");
  EXPECT_EQ(LastToast(), Text("5187"));
  work->ChangeSlider(1);
  Press(*work, "Offset/BtnGo");
  EXPECT_EQ(LastToast(), Text("5184")) << "nobody free has comprehension 3";
  // The last argument is comprehension. Monk 1 has 2 and falls short of the 3 asked, while monk 2
  // just meets it, so the count below is 1.
  AddMonk(1, 1, 1, 2);
  AddMonk(2, 1, 1, 3);
  // Both monks arrived after the panel opened, so the count has to be worked out again.
  work->FlushInfo(*ItemTemplate::Tem("34"), true);
  EXPECT_EQ(TextAt(*work, "Offset/Text_monkNum"), Text("5183", {"1"}));
  // Set again so that the press does not depend on where the refresh left the slider.
  work->ChangeSlider(1);
  Press(*work, "Offset/BtnGo");
  auto* chooser = Showing<UIChooseMonkPanel>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->data().type, ChooseMonkTODO::studio);
  // The comprehension asked for travels to the chooser, which then offers monk 2 and not monk 1.
  EXPECT_EQ(chooser->data().tempValue, 3);
  EXPECT_EQ(chooser->ChooseMonkId(), "2");
}

TEST_F(StudioScreens, AJobOfThreePiecesFromChooserToHarvest) {
  Hold("30", 12);
  AddMonk(2, 1, 1, 5);
  Bed(2, 2);  // 30 % less rest
  UIStudioWorkPanel* work = OpenWork(3);
  ASSERT_NE(work, nullptr);
  // The amount opens at 1, so two presses reach 3, all that 12 of item 30 allow.
  work->BtnAdd();
  work->BtnAdd();
  ASSERT_EQ(work->itemNum(), 3);
  Press(*work, "Offset/BtnGo");
  auto* chooser = Showing<UIChooseMonkPanel>();
  ASSERT_NE(chooser, nullptr);
  Press(*chooser, "Offset/BtnOK");
  EXPECT_EQ(Showing<UIStudioWorkPanel>(), nullptr);
  WorkbenchData& bench = Bench(3);
  EXPECT_TRUE(bench.isDoing);
  EXPECT_EQ(bench.monkId, 2);
  EXPECT_EQ(bench.outputNum, 3);
  // Three pieces of 5 minutes each: 3 x 300 = 900 seconds.
  EXPECT_FLOAT_EQ(bench.curCountdown, 900);
  // The ingredients are paid at the start, 3 x 4 = 12, not at the harvest.
  EXPECT_EQ(Held("30"), 0);
  EXPECT_EQ(Monk(2).state, MonkData::kBusy);
  EXPECT_EQ(Analytics("studio").back(), "4,3,2");

  // Ends the job without waiting, then harvests directly through the manager.
  bench.curCountdown = 0;
  StudioManager::instance().Harvest(3);
  auto* popup = Showing<UIRewardInfoPanel>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->data().itemDatas[0].id, "34");
  EXPECT_EQ(popup->data().itemDatas[0].num, 3);
  EXPECT_EQ(Monk(2).state, MonkData::kResting);
  // The rest follows from the job's length and the bed: 900 x 0.7 = 630.
  EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, 630);
  EXPECT_FALSE(bench.isDoing);
  EXPECT_EQ(bench.monkId, 0);
  // The outcome has to be set before the press. An earned video doubles the harvest from 3 to 6.
  video->SetVideoOutcome(Outcome::Earned);
  Press(*popup, "Offset/Btns/BtnAD");
  EXPECT_EQ(Held("34"), 6);
}

TEST_F(StudioScreens, TheUpgradeTestsIncenseAndTheTopBenchRefuses) {
  // Exactly the price of the upgrade, so the purse must read 0 afterwards.
  CoinManager::instance().AddCoin(40000, false, GetItemSourceType::other, false);
  // One below the 600 needed: coins alone must not buy the level.
  Save().SetStar(599);
  UIStudioWorkPanel* work = OpenWork(1);
  Press(*work, "Offset/BtnUp");
  auto* grow = Showing<UIWorkbenchGrowUpPanel>();
  ASSERT_NE(grow, nullptr);
  Press(*grow, "Offset/BtnOk");
  EXPECT_EQ(LastToast(), Text("5067"));
  EXPECT_EQ(Bench(1).lv, 1);
  Save().SetStar(600);
  Press(*grow, "Offset/BtnOk");
  EXPECT_EQ(Bench(1).lv, 2);
  EXPECT_EQ(Coins(), "0");
  EXPECT_EQ(LastToast(), Text("5182"));
  EXPECT_EQ(Analytics("studio").back(), "9,1,");
  // Looked up again, so the checks below read the panel showing after the upgrade.
  work = Showing<UIStudioWorkPanel>();
  ASSERT_NE(work, nullptr);
  engine::GameObject* rows = work->FindControl("Offset/Blueprints/Viewport/BlueprintContent");
  const auto& items = StudioManager::instance().StudioItemConfigs();
  // Rows stand in the order of the configs. At level 2 a blueprint needing level 3 is masked and
  // one needing level 2 is not.
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(rows->GetChild(static_cast<int>(i))->Find("BgMask")->activeSelf(), items[i]->workshopNeedLv > 2) << items[i]->key;
  // Level 4 is set directly, so only the top level's refusal is tested and not the price.
  Bench(1).lv = 4;
  Press(*work, "Offset/BtnUp");
  EXPECT_EQ(LastToast(), Text("5180"));
}

TEST_F(StudioScreens, TheFinishNowVideoSetsTheBenchToEndOnTheNextPass) {
  AddMonk(1);
  // A running job is written by hand, which leaves the chooser and the ingredients out of this
  // test.
  WorkbenchData& bench = Bench(2);
  bench.isDoing = true;
  bench.monkId = 1;
  bench.outputItemId = "34";
  bench.outputNum = 1;
  bench.curCountdown = 300;
  auto offer = std::make_shared<UIADGetStudioRewardPanelData>();
  offer->WorkbenchId = 2;
  auto* panel = PanelManager::instance().Open<UIADGetStudioRewardPanel>(0, offer, false);
  ASSERT_NE(panel, nullptr);
  video->SetVideoOutcome(Outcome::NotEarned);
  Press(*panel, "Offset/BtnAD");
  // A loose bound, so a little time counted down during the press does not fail the test.
  EXPECT_GT(bench.curCountdown, 299) << "a video shut early changes nothing";
  video->SetVideoOutcome(Outcome::Earned);
  Press(*panel, "Offset/BtnAD");
  // Just above zero, so the job still ends through the ordinary countdown and not inside the
  // panel.
  EXPECT_FLOAT_EQ(bench.curCountdown, 0.01f);
  EXPECT_EQ(Analytics("studio").back(), "5,2,1");
}

}  // namespace
