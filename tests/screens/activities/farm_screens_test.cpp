// The farm's screens: the harvest's popup and the monk's rest, the sowing list, the field's
// level-up and the ripening video.
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/ui/text.h"
#include "frame/save/activity_data.h"
#include "screens/activities/ui_ad_get_farm_reward_panel.h"
#include "screens/activities/ui_farm_begin_panel.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "tests/screens/support/with_screens.h"

namespace {

// Drives a farm field through its manager and its panels: sowing binds a monk and a crop to the
// field, time ripens it, and the harvest opens a popup that puts the crop in the bag only when it
// is claimed. Other tests open the sowing list, raise a field's level with coins and incense, and
// cut the growth short with a video. The field records in the save are the shared state, reached
// by field number through Field, and the panels and the manager work on the same records.
class FarmScreens : public MonkScreensTest {
 protected:
  static FarmManager& Manager() { return FarmManager::instance(); }
  static FarmFieldData& Field(int id) { return Save().FarmFieldDatas()[static_cast<size_t>(id)]; }
  static UIFarmBeginPanel* OpenSowing(int field) {
    auto data = std::make_shared<UIFarmBeginPanelData>();
    data->farmId = field;
    return PanelManager::instance().Open<UIFarmBeginPanel>(0, std::move(data), true);
  }
};

// Both cases grow for 120 and differ only in the bed: level 1 leaves 108 of rest, which is 10 %
// less, and level 3 leaves 60, which is half. The monk starts resting at the harvest, before the
// popup is claimed.
TEST_F(FarmScreens, AHarvestPaysThroughThePopupAndTheMonkRestsByHisBed) {
  struct Case {
    int bedLevel;
    float rest;
  } cases[] = {{1, 108}, {3, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bedLevel);
    AddMonk(2, 9);
    Bed(2, c.bedLevel);
    Manager().BeginFarm(1, 2, "11");
    EXPECT_EQ(Monk(2).state, MonkData::kBusy);
    Pass(120);
    Manager().Harvest(1);
    auto* popup = Showing<UIRewardInfoPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->data().itemDatas.size(), 1u);
    EXPECT_EQ(popup->data().itemDatas[0].id, "11");
    EXPECT_EQ(popup->data().itemDatas[0].num, 5);
    EXPECT_EQ(popup->data().sourceType, GetItemSourceType::farm);
    EXPECT_EQ(popup->data().farmHarvest.monkId, 2);
    EXPECT_EQ(Monk(2).state, MonkData::kResting);
    EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, c.rest);
    EXPECT_EQ(LastToast(), Text("5033", {DutyManager::MonkName(2)}));
    EXPECT_FALSE(Field(1).isDoing);
    EXPECT_EQ(Field(1).monkId, 0);
    EXPECT_EQ(Field(1).outputItemId, "");
    EXPECT_EQ(Held("11"), 0) << "nothing reaches the bag before the claim";
    // The argument multiplies the reward, so 1 pays the popup's stack of 5 as it is.
    popup->Claim(1);
    EXPECT_EQ(Held("11"), 5);
    // The bag is emptied for the second case, which would otherwise find 5 of item 11 before its
    // own claim.
    ItemManager::instance().ItemDatas().reset();
    harness.Frames(1);
  }
}

TEST_F(FarmScreens, TheSowingListLocksCropsAboveTheFieldsLevel) {
  AddMonk(1);
  Field(2).lv = 2;
  UIFarmBeginPanel* sowing = OpenSowing(2);
  ASSERT_NE(sowing, nullptr);
  // A field of level 2 shows 3 here, the same number that FarmManager::Yield gives for level 2
  // with 0 as its second argument.
  EXPECT_EQ(sowing->Control<engine::Text>("Offset/Text_NumTip")->text(), Text("5122", {"3"}));
  EXPECT_EQ(sowing->Control<engine::Text>("Offset/Text_MonkNum")->text(), Text("5124", {"1"}));
  engine::GameObject* content = sowing->FindControl("Offset/Scroll View/Viewport/Content");
  const std::vector<const ItemTemplate*>& crops = Manager().FarmItemConfigs();
  // The rows and the crops have to match one to one and in the same order, because the test uses
  // an index into crops to pick the row.
  ASSERT_EQ(content->childCount(), static_cast<int>(crops.size()));
  for (size_t i = 1; i < crops.size(); ++i) EXPECT_LE(crops[i - 1]->farmTime, crops[i]->farmTime) << "quickest first";
  // Finds a crop that needs level 3, one above the field's level. If several do, the last one is
  // kept, and -1 means the table has none, which stops the test.
  int locked = -1;
  for (int i = 0; i < content->childCount(); ++i)
    if (crops[static_cast<size_t>(i)]->needFarmLv == 3) locked = i;
  ASSERT_GE(locked, 0);
  engine::GameObject& row = *content->GetChild(locked);
  EXPECT_TRUE(row.Find("BgMask")->activeSelf());
  EXPECT_EQ(row.Find("Text_Time")->GetComponent<engine::Text>()->text(), Text("5131"));
  row.GetComponent<FarmBeginClone>()->Press();
  EXPECT_EQ(LastToast(), Text("5127"));
  // Pressing a locked row ends at the toast; the monk chooser must not open for a crop the field
  // cannot grow.
  EXPECT_EQ(Showing<UIChooseMonkPanel>(), nullptr);

  // Level 2 to 3: 10000 coins with 80 incense; the list opens again for the new level.
  Save().SetStar(80);
  CoinManager::instance().AddCoin(10000, false, GetItemSourceType::other, false);
  Press(*sowing, "Offset/BtnGrowup");
  auto* grow = Showing<UIFarmGrowUpPanel>();
  ASSERT_NE(grow, nullptr);
  Press(*grow, "Offset/BtnOk");
  EXPECT_EQ(Field(2).lv, 3);
  EXPECT_EQ(Coins(), "0");
  // The pointer is fetched again because the level-up opens the list anew. The index in locked
  // still fits, since the rows are sorted by growing time and not by level.
  sowing = Showing<UIFarmBeginPanel>();
  ASSERT_NE(sowing, nullptr);
  engine::GameObject& unlocked = *sowing->FindControl("Offset/Scroll View/Viewport/Content")->GetChild(locked);
  EXPECT_FALSE(unlocked.Find("BgMask")->activeSelf());
  EXPECT_EQ(unlocked.Find("Text_Time")->GetComponent<engine::Text>()->text(),
            Text("5130", {std::to_string(crops[static_cast<size_t>(locked)]->farmTime)}));
  unlocked.GetComponent<FarmBeginClone>()->Press();
  ASSERT_NE(Showing<UIChooseMonkPanel>(), nullptr);
  // The second and third fields are the field's number and its new level, 2 and 3 here, as they
  // are 1 and 2 in the row of the level-up test.
  EXPECT_EQ(Analytics("farmland").back(), "3,2,3,," + std::string(crops[static_cast<size_t>(locked)]->key));
}

// Level 1 to 2 costs 5000 coins and needs 50 incense. With 6000 coins the first press can fail
// only on the incense of 49; the second leaves 1000 coins and all 50 incense.
TEST_F(FarmScreens, TheLevelUpTestsIncenseSpendsCoinsAndStopsAtTheTop) {
  CoinManager::instance().AddCoin(6000, false, GetItemSourceType::other, false);
  Save().SetStar(49);
  auto grow = std::make_shared<UIFarmGrowUpPanelData>();
  grow->farmFiledId = 1;
  auto* panel = PanelManager::instance().Open<UIFarmGrowUpPanel>(0, grow, true);
  ASSERT_NE(panel, nullptr);
  Press(*panel, "Offset/BtnOk");
  EXPECT_EQ(LastToast(), Text("5067"));
  EXPECT_EQ(Field(1).lv, 1);
  EXPECT_EQ(Coins(), "6000") << "incense is only a threshold";
  Save().SetStar(50);
  Press(*panel, "Offset/BtnOk");
  EXPECT_EQ(Field(1).lv, 2);
  EXPECT_EQ(Coins(), "1000");
  EXPECT_EQ(Save().Star(), 50);
  EXPECT_EQ(FarmManager::Yield(Field(1).lv, 0), 3);
  EXPECT_EQ(Analytics("farmland").back(), "7,1,2,,");
  EXPECT_EQ(LastToast(), Text("5132"));

  // Level 10 is the top, so the sowing list answers its level-up button with a toast and opens no
  // level-up panel.
  Field(4).lv = 10;
  UIFarmBeginPanel* sowing = OpenSowing(4);
  ASSERT_NE(sowing, nullptr);
  Press(*sowing, "Offset/BtnGrowup");
  EXPECT_EQ(LastToast(), Text("5017"));
  EXPECT_EQ(Showing<UIFarmGrowUpPanel>(), nullptr);
}

TEST_F(FarmScreens, TheRipeningVideoEndsTheGrowthOnTheNextFrame) {
  AddMonk(1);
  Manager().BeginFarm(1, 1, "13");  // 160 minutes
  // Puts the field partway through its 9600 seconds, so a countdown changed by mistake would
  // differ from both the start value and 0.01.
  Field(1).curCountdown = 7200;
  auto offer = std::make_shared<UIADGetFarmRewardPanelData>();
  offer->FarmId = 1;
  auto* panel = PanelManager::instance().Open<UIADGetFarmRewardPanel>(0, offer, false);
  ASSERT_NE(panel, nullptr);
  video->SetVideoOutcome(Outcome::NoneReady);
  Press(*panel, "Offset/BtnAD");
  EXPECT_FLOAT_EQ(Field(1).curCountdown, 7200) << "no video, nothing changes";
  ASSERT_NE(Showing<UIADGetFarmRewardPanel>(), nullptr);
  video->SetVideoOutcome(Outcome::Earned);
  Press(*panel, "Offset/BtnAD");
  EXPECT_FLOAT_EQ(Field(1).curCountdown, 0.01f);
  EXPECT_EQ(Showing<UIADGetFarmRewardPanel>(), nullptr);
  // Listening starts only after the sowing and the video, so the single event counted is the one
  // raised when the countdown runs out.
  EventNotes notes;
  notes.Listen<EventUtil::onFlushFarmState>();
  Pass(0.02f);
  EXPECT_EQ(notes.Count(EventUtil::onFlushFarmState), 1);
}

}  // namespace
