// A duty's start and collection through the real panels, with and without their videos,
// and the result's attribute step.
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/ui/text.h"
#include "frame/save/activity_data.h"
#include "screens/activities/ui_ad_duty_get_reward_panel.h"
#include "screens/activities/ui_duty_choose_monk_panel.h"
#include "screens/activities/ui_duty_end_panel.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/map/game_map.h"
#include "tables/duty_template.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Takes a tower duty from start to collection: the start panel fills the post's record in the
// save, passing time counts it down until IsSuc is set, and the result panel pays coins, raises an
// attribute and sends the monk to rest. The fixture opens the start and result panels with the
// post's number as towerId, and the tests read the outcome from the save, the toasts and the
// analytics rows. The countdown has to run out, or a finished post has to be written by hand,
// before a result can be collected.
class DutyScreens : public MonkScreensTest {
 protected:
  static UIDutyChooseMonkPanel* OpenStart(int post) {
    auto data = std::make_shared<UIDutyChooseMonkPanelData>();
    data->towerId = post;
    return PanelManager::instance().Open<UIDutyChooseMonkPanel>(0, std::move(data), true);
  }
  static UIDutyEndPanel* OpenResult(int post) {
    auto data = std::make_shared<UIDutyEndPanelData>();
    data->towerId = post;
    return PanelManager::instance().Open<UIDutyEndPanel>(0, std::move(data), false);
  }
};

// The numbers can be followed by hand: one item 20 is paid, the post counts down from 300, and
// collecting adds 2000 coins, lifts att1 from 5 to 6 and gives 270 of rest, which is 300 less 10
// %.
TEST_F(DutyScreens, TheBellTowerDutyOfAStaminaFiveMonkFromStartToCollection) {
  AddMonk(1, 5);
  Bed(1, 1);  // 10 % less rest
  Hold("20", 1);
  UIDutyChooseMonkPanel* start = OpenStart(1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->ChooseMonkId(), "1") << "the first monk is chosen on opening";
  ASSERT_NE(start->tempDutyConfig(), nullptr);
  EXPECT_EQ(start->tempDutyConfig()->key, "2");
  EXPECT_TRUE(start->isEnoughToGo());
  Press(*start, "Offset/BtnOk");
  // This is a reference into the save and not a copy, so the same name shows the post started,
  // then finished, then emptied.
  const DutyData& post = Save().Tower1Data();
  EXPECT_TRUE(post.IsHaveMonk && post.IsDoing && !post.IsSuc);
  EXPECT_EQ(post.MonkId, 1);
  EXPECT_EQ(post.configKey, "2");
  EXPECT_FLOAT_EQ(post.CountDown, 300);
  EXPECT_EQ(Held("20"), 0);
  EXPECT_EQ(Monk(1).state, MonkData::kBusy);
  EXPECT_EQ(Save().CurCustomerTower1(), 1);
  EXPECT_EQ(Showing<UIDutyChooseMonkPanel>(), nullptr);
  EXPECT_EQ(Analytics("duty"), std::vector<std::string>{"2,1,1"});

  Pass(300);
  EXPECT_TRUE(post.IsSuc);
  // Only the difference in coins is compared, so the test does not depend on what the save held
  // before the collection.
  const std::string before = Coins();
  UIDutyEndPanel* result = OpenResult(1);
  ASSERT_NE(result, nullptr);
  Press(*result, "Offset/BtnOk");
  EXPECT_EQ(std::stoll(Coins()) - std::stoll(before), 2000);
  EXPECT_EQ(Monk(1).att1, 6);
  EXPECT_EQ(Monk(1).state, MonkData::kResting);
  EXPECT_FLOAT_EQ(Monk(1).sleepCountdown, 270);
  EXPECT_EQ(LastToast(), Text("5033", {DutyManager::MonkName(1)}));
  EXPECT_FALSE(post.IsHaveMonk || post.IsDoing || post.IsSuc);
  EXPECT_EQ(post.MonkId, 0);
  EXPECT_EQ(post.configKey, "2") << "the row stays as it was";
  EXPECT_EQ(Save().Cumulative_tower1Num(), 1);
  EXPECT_EQ(Save().Daily_tower1(), 1);
  EXPECT_EQ(Analytics("duty").back(), "4,1,1");
}

TEST_F(DutyScreens, VideosStartWithoutItemsDoubleThePayAndEndTheDuty) {
  AddMonk(1, 5);
  Bed(1, 1);
  UIDutyChooseMonkPanel* start = OpenStart(1);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->isEnoughToGo());
  Press(*start, "Offset/BtnOk");
  EXPECT_EQ(LastToast(), Text("5025"));
  EXPECT_FALSE(Save().Tower1Data().IsHaveMonk) << "short of items, nothing starts";
  // The same start panel takes all three presses, so both the refusal for items and the unearned
  // video have to leave it open.
  video->SetVideoOutcome(Outcome::NotEarned);
  Press(*start, "Offset/BtnAD");
  EXPECT_FALSE(Save().Tower1Data().IsHaveMonk) << "a video shut early starts nothing";
  video->SetVideoOutcome(Outcome::Earned);
  Press(*start, "Offset/BtnAD");
  EXPECT_TRUE(Save().Tower1Data().IsDoing);
  EXPECT_EQ(Held("20"), 0);
  // The first field tells the two starts apart, 3 by video and 2 when paid with items; collections
  // differ the same way, 5 doubled and 4 plain.
  EXPECT_EQ(Analytics("duty"), std::vector<std::string>{"3,1,1"});

  auto speedUp = std::make_shared<UIADDutyGetRewardPanelData>();
  speedUp->towerId = 1;
  auto* offer = PanelManager::instance().Open<UIADDutyGetRewardPanel>(0, speedUp, false);
  ASSERT_NE(offer, nullptr);
  Press(*offer, "Offset/BtnAD");
  // The video does not finish the post itself. It leaves 0.01, and the next step of 0.02 crosses
  // zero and sets IsSuc through the ordinary countdown.
  EXPECT_FLOAT_EQ(Save().Tower1Data().CountDown, 0.01f);
  Pass(0.02f);
  EXPECT_TRUE(Save().Tower1Data().IsSuc);

  const std::string before = Coins();
  UIDutyEndPanel* result = OpenResult(1);
  ASSERT_NE(result, nullptr);
  Press(*result, "Offset/BtnAD");
  EXPECT_EQ(std::stoll(Coins()) - std::stoll(before), 4000);
  EXPECT_FLOAT_EQ(Monk(1).sleepCountdown, 270) << "the rest does not grow with the pay";
  EXPECT_EQ(Analytics("duty").back(), "5,1,1");
}

TEST_F(DutyScreens, NoFreeMonkClosesTheStartAtOnce) {
  // The only monk in the list is resting, so the panel has nobody to offer and Open gives back
  // null.
  AddMonk(1).state = MonkData::kResting;
  EXPECT_EQ(OpenStart(2), nullptr);
  EXPECT_EQ(LastToast(), Text("5106"));
}

TEST_F(DutyScreens, TheResultShowsTheAttributeOneUpAndTheCapHoldsItBack) {
  MonkData& monk = AddMonk(1, 70, 59, 1);  // quality 1 caps every attribute at 60
  // A finished duty is written straight into the save, which spares this test the start panel and
  // the countdown.
  Save().Tower2Data().IsHaveMonk = Save().Tower2Data().IsDoing = Save().Tower2Data().IsSuc = true;
  Save().Tower2Data().MonkId = 1;
  Save().Tower2Data().configKey = "10";
  monk.state = MonkData::kBusy;
  UIDutyEndPanel* result = OpenResult(2);
  ASSERT_NE(result, nullptr);
  // The panel shows the value after the raise, 59 + 1 = 60, while the save still holds 59 until
  // the collection.
  EXPECT_EQ(result->Control<engine::Text>("Offset/Text_Att")->text(), Text("5112", {DutyManager::MonkName(1), "60"}));
  Press(*result, "Offset/BtnClose");
  EXPECT_TRUE(Save().Tower2Data().IsSuc) << "closed without collecting, the post stays finished";
  Press(*OpenResult(2), "Offset/BtnOk");
  EXPECT_EQ(Monk(1).att2, 60);
  EXPECT_EQ(Monk(1).att1, 60) << "stamina above its cap is clamped too";
  // Reaching the cap ends in toast 5077, where the raise from 5 to 6 in the first test ended in
  // 5033.
  EXPECT_EQ(LastToast(), Text("5077"));
}

}  // namespace
