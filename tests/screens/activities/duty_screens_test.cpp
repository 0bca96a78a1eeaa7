// The monk pool every activity draws on, the duty each monk gets at a post, and a duty's
// start and collection through the real panels, with and without their videos.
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

class DutyPosts : public MonkScreensTest {
 protected:
  static DutyManager& Duty() { return DutyManager::instance(); }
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

TEST_F(DutyPosts, ThePoolCountsFreeRestingAndAllMonksByKindNeverThePlaceholder) {
  AddMonk(1);
  AddMonk(2).state = MonkData::kBusy;
  AddMonk(3).state = MonkData::kResting;
  AddMonk(12);  // a retainer; entries 4 to 11 are placeholders
  struct Case {
    int kind;
    std::vector<std::string> free;
    int all;
  } cases[] = {{0, {"1", "12"}, 4}, {1, {"1"}, 3}, {2, {"12"}, 1}, {3, {}, 0}, {-1, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Duty().GetFreeMonks(c.kind), c.free);
    EXPECT_EQ(Duty().GetFreeMonkNum(c.kind), static_cast<int>(c.free.size()));
    EXPECT_EQ(Duty().GetMonkNum(c.kind), c.all);
  }
  EXPECT_EQ(Duty().GetSleepMonks(), std::vector<std::string>{"3"});
  EXPECT_EQ(DutyManager::Monk(5), nullptr) << "a placeholder is nobody";
  EXPECT_EQ(DutyManager::Monk(99), nullptr);
  EXPECT_EQ(DutyManager::Monk("x1"), nullptr);
}

TEST_F(DutyPosts, NobodyFreeSaysWhetherSomeoneIsOnlyResting) {
  AddMonk(1).state = MonkData::kBusy;
  Duty().NoFreeMonk();
  EXPECT_EQ(LastToast(), Text("5015"));
  AddMonk(2).state = MonkData::kResting;
  Duty().NoFreeMonk();
  EXPECT_EQ(LastToast(), Text("5106")) << "someone rests, even with others busy";
}

TEST_F(DutyPosts, AMonkGetsTheFirstDutyWhoseBoundReachesHisAttribute) {
  struct Case {
    int attribute, level;
  } cases[] = {{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {15, 4}, {16, 5}, {999, 5}};
  for (int post = 1; post <= 3; ++post)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(post) + " at " + std::to_string(c.attribute));
      MonkData monk;
      (post == 1 ? monk.att1 : post == 2 ? monk.att2 : monk.att3) = c.attribute;
      const DutyTemplate* row = DutyManager::DutyConfigFor(post, monk);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->key, std::to_string((post - 1) * 5 + c.level));
    }
  EXPECT_EQ(DutyManager::DutyConfigFor(4, MonkData{}), nullptr);
}

TEST_F(DutyPosts, TheBellTowerDutyOfAStaminaFiveMonkFromStartToCollection) {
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

TEST_F(DutyPosts, VideosStartWithoutItemsDoubleThePayAndEndTheDuty) {
  AddMonk(1, 5);
  Bed(1, 1);
  UIDutyChooseMonkPanel* start = OpenStart(1);
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->isEnoughToGo());
  Press(*start, "Offset/BtnOk");
  EXPECT_EQ(LastToast(), Text("5025"));
  EXPECT_FALSE(Save().Tower1Data().IsHaveMonk) << "short of items, nothing starts";
  video->SetVideoOutcome(Outcome::NotEarned);
  Press(*start, "Offset/BtnAD");
  EXPECT_FALSE(Save().Tower1Data().IsHaveMonk) << "a video shut early starts nothing";
  video->SetVideoOutcome(Outcome::Earned);
  Press(*start, "Offset/BtnAD");
  EXPECT_TRUE(Save().Tower1Data().IsDoing);
  EXPECT_EQ(Held("20"), 0);
  EXPECT_EQ(Analytics("duty"), std::vector<std::string>{"3,1,1"});

  auto speedUp = std::make_shared<UIADDutyGetRewardPanelData>();
  speedUp->towerId = 1;
  auto* offer = PanelManager::instance().Open<UIADDutyGetRewardPanel>(0, speedUp, false);
  ASSERT_NE(offer, nullptr);
  Press(*offer, "Offset/BtnAD");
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

TEST_F(DutyPosts, NoFreeMonkClosesTheStartAtOnce) {
  AddMonk(1).state = MonkData::kResting;
  EXPECT_EQ(OpenStart(2), nullptr);
  EXPECT_EQ(LastToast(), Text("5106"));
}

TEST_F(DutyPosts, TheResultShowsTheAttributeOneUpAndTheCapHoldsItBack) {
  MonkData& monk = AddMonk(1, 70, 59, 1);  // quality 1 caps every attribute at 60
  Save().Tower2Data().IsHaveMonk = Save().Tower2Data().IsDoing = Save().Tower2Data().IsSuc = true;
  Save().Tower2Data().MonkId = 1;
  Save().Tower2Data().configKey = "10";
  monk.state = MonkData::kBusy;
  UIDutyEndPanel* result = OpenResult(2);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Control<engine::Text>("Offset/Text_Att")->text(), Text("5112", {DutyManager::MonkName(1), "60"}));
  Press(*result, "Offset/BtnClose");
  EXPECT_TRUE(Save().Tower2Data().IsSuc) << "closed without collecting, the post stays finished";
  Press(*OpenResult(2), "Offset/BtnOk");
  EXPECT_EQ(Monk(1).att2, 60);
  EXPECT_EQ(Monk(1).att1, 60) << "stamina above its cap is clamped too";
  EXPECT_EQ(LastToast(), Text("5077"));
}

TEST_F(DutyPosts, APostWhoseMonkIsGoneStillPaysAndClears) {
  DutyData& hall = Save().Temple1Data();
  hall.IsHaveMonk = hall.IsDoing = hall.IsSuc = true;
  hall.MonkId = 7;  // no such monk in the list
  hall.configKey = "11";
  const std::string before = Coins();
  Duty().Collect(3, 1);
  EXPECT_EQ(std::stoll(Coins()) - std::stoll(before), 500);
  EXPECT_FALSE(hall.IsHaveMonk);
  EXPECT_EQ(Duty().Post(4), nullptr);
}

}  // namespace
