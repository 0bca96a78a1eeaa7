// The farm: what a field yields, the monk's rest after a harvest, sowing, the sowing list
// and the field's level-up, the ripening video, and the fields in the farm's own view.
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton_animation.h"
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

class Farm : public MonkScreensTest {
 protected:
  static FarmManager& Manager() { return FarmManager::instance(); }
  static FarmFieldData& Field(int id) { return Save().FarmFieldDatas()[static_cast<size_t>(id)]; }
  static UIFarmBeginPanel* OpenSowing(int field) {
    auto data = std::make_shared<UIFarmBeginPanelData>();
    data->farmId = field;
    return PanelManager::instance().Open<UIFarmBeginPanel>(0, std::move(data), true);
  }
};

TEST_F(Farm, AFieldYieldsItsOutputOrHalfOfOutputAndStaminaWhicheverIsMore) {
  struct Case {
    int lv, att1, yield;
  } cases[] = {{1, 1, 2}, {1, 2, 2}, {1, 9, 5}, {2, 10, 6}, {10, 0, 11}, {10, 30, 20}};
  for (const Case& c : cases) EXPECT_EQ(FarmManager::Yield(c.lv, c.att1), c.yield) << c.lv << " " << c.att1;
}

TEST_F(Farm, AHarvestPaysThroughThePopupAndTheMonkRestsByHisBed) {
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
    EXPECT_EQ(UIRewardInfoPanel::lastFarmHarvest.monkId, 2);
    EXPECT_EQ(Monk(2).state, MonkData::kResting);
    EXPECT_FLOAT_EQ(Monk(2).sleepCountdown, c.rest);
    EXPECT_EQ(LastToast(), Text("5033", {DutyManager::MonkName(2)}));
    EXPECT_FALSE(Field(1).isDoing);
    EXPECT_EQ(Field(1).monkId, 0);
    EXPECT_EQ(Field(1).outputItemId, "");
    EXPECT_EQ(Held("11"), 0) << "nothing reaches the bag before the claim";
    popup->Claim(1);
    EXPECT_EQ(Held("11"), 5);
    ItemManager::instance().ItemDatas().reset();
    harness.Frames(1);
  }
}

TEST_F(Farm, SowingCountsTodaysPlantingsAndTheChainedTasksCrop) {
  AddMonk(1);
  AddMonk(2);
  Save().SetCurCustomerFarm_itemId(12);
  Manager().BeginFarm(1, 1, "11");
  EXPECT_EQ(Save().Daily_farm(), 1);
  EXPECT_EQ(Save().CurCustomerFarmNum(), 0);
  Manager().BeginFarm(2, 2, "12");
  EXPECT_EQ(Save().Daily_farm(), 2);
  EXPECT_EQ(Save().CurCustomerFarmNum(), 1);
  EXPECT_FLOAT_EQ(Field(2).curCountdown, 180);
  EXPECT_EQ(Analytics("farmland").back(), "4,2,1,2,12");
}

TEST_F(Farm, BadFieldsMonksAndCropsAreRefusedAndChangeNothing) {
  AddMonk(1);
  for (const auto& [field, monk, crop] : std::vector<std::tuple<int, int, std::string>>{{0, 1, "11"}, {5, 1, "11"}, {1, 9, "11"}, {1, 1, "999"}}) {
    Manager().BeginFarm(field, monk, crop);
    EXPECT_EQ(Monk(1).state, MonkData::kFree) << field << " " << monk << " " << crop;
  }
  for (int f = 1; f <= 4; ++f) EXPECT_FALSE(Field(f).isDoing);
}

TEST_F(Farm, ARipeFieldWhoseMonkIsGoneStillPaysAndClears) {
  Field(3).isDoing = true;
  Field(3).outputItemId = "12";
  Field(3).monkId = 14;  // not in the list
  Manager().Harvest(3);
  ASSERT_NE(Showing<UIRewardInfoPanel>(), nullptr);
  EXPECT_EQ(Showing<UIRewardInfoPanel>()->data().itemDatas[0].num, 2);
  EXPECT_FALSE(Field(3).isDoing);
}

TEST_F(Farm, TheSowingListLocksCropsAboveTheFieldsLevel) {
  AddMonk(1);
  Field(2).lv = 2;
  UIFarmBeginPanel* sowing = OpenSowing(2);
  ASSERT_NE(sowing, nullptr);
  EXPECT_EQ(sowing->Control<engine::Text>("Offset/Text_NumTip")->text(), Text("5122", {"3"}));
  EXPECT_EQ(sowing->Control<engine::Text>("Offset/Text_MonkNum")->text(), Text("5124", {"1"}));
  engine::GameObject* content = sowing->FindControl("Offset/Scroll View/Viewport/Content");
  const std::vector<const ItemTemplate*>& crops = Manager().FarmItemConfigs();
  ASSERT_EQ(content->childCount(), static_cast<int>(crops.size()));
  for (size_t i = 1; i < crops.size(); ++i) EXPECT_LE(crops[i - 1]->farmTime, crops[i]->farmTime) << "quickest first";
  int locked = -1;
  for (int i = 0; i < content->childCount(); ++i)
    if (crops[static_cast<size_t>(i)]->needFarmLv == 3) locked = i;
  ASSERT_GE(locked, 0);
  engine::GameObject& row = *content->GetChild(locked);
  EXPECT_TRUE(row.Find("BgMask")->activeSelf());
  EXPECT_EQ(row.Find("Text_Time")->GetComponent<engine::Text>()->text(), Text("5131"));
  row.GetComponent<FarmBeginClone>()->Press();
  EXPECT_EQ(LastToast(), Text("5127"));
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
  sowing = Showing<UIFarmBeginPanel>();
  ASSERT_NE(sowing, nullptr);
  engine::GameObject& unlocked = *sowing->FindControl("Offset/Scroll View/Viewport/Content")->GetChild(locked);
  EXPECT_FALSE(unlocked.Find("BgMask")->activeSelf());
  EXPECT_EQ(unlocked.Find("Text_Time")->GetComponent<engine::Text>()->text(),
            Text("5130", {std::to_string(crops[static_cast<size_t>(locked)]->farmTime)}));
  unlocked.GetComponent<FarmBeginClone>()->Press();
  ASSERT_NE(Showing<UIChooseMonkPanel>(), nullptr);
  EXPECT_EQ(Analytics("farmland").back(), "3,2,3,," + std::string(crops[static_cast<size_t>(locked)]->key));
}

TEST_F(Farm, TheLevelUpTestsIncenseSpendsCoinsAndStopsAtTheTop) {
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

  Field(4).lv = 10;
  UIFarmBeginPanel* sowing = OpenSowing(4);
  ASSERT_NE(sowing, nullptr);
  Press(*sowing, "Offset/BtnGrowup");
  EXPECT_EQ(LastToast(), Text("5017"));
  EXPECT_EQ(Showing<UIFarmGrowUpPanel>(), nullptr);
}

TEST_F(Farm, TheRipeningVideoEndsTheGrowthOnTheNextFrame) {
  AddMonk(1);
  Manager().BeginFarm(1, 1, "13");  // 160 minutes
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
  EventNotes notes;
  notes.Listen<EventUtil::onFlushFarmState>();
  Pass(0.02f);
  EXPECT_EQ(notes.Count(EventUtil::onFlushFarmState), 1);
}

class FarmRoom : public Farm {
 protected:
  void SetUp() override {
    Farm::SetUp();
    game = LoadTempleScene();
    ASSERT_NE(game, nullptr);
    ctr = game->MyEnvironment->FindGoByRoomidAndEquipmentId(FarmManager::RoomId, "Ctr");
    ASSERT_NE(ctr, nullptr);
  }
  engine::GameObject& Slot(const char* group, int field) { return *ctr->Find(group)->GetChild(field - 1); }
  static std::string Playing(engine::GameObject& figure) {
    return figure.Find("Front")->GetComponent<engine::SkeletonPlayer>()->CurrentAnimation(0);
  }
  engine::GameObject& TapArea(int field) {
    return *game->gameObject().Find("Rooms/Room6/Equipment/" + std::to_string(field));
  }

  GameMap* game = nullptr;
  engine::GameObject* ctr = nullptr;
};

TEST_F(FarmRoom, TheFieldsShowTheirMonkAtWorkAndTheCropAsItGrows) {
  AddMonk(1, 3);
  Manager().BeginFarm(2, 1, "11");
  harness.Frames(1);
  ASSERT_EQ(Slot("Monks", 2).childCount(), 1);
  EXPECT_EQ(Slot("Monks", 2).GetChild(0)->name(), "role_monk1");
  EXPECT_EQ(Playing(*Slot("Monks", 2).GetChild(0)), "actor_farm");
  EXPECT_TRUE(Slot("Output", 2).activeSelf());
  EXPECT_EQ(Slot("Output", 2).GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Sprite/farm_seed1_1");
  EXPECT_FALSE(Slot("Output", 1).activeSelf());

  Field(2).curCountdown = 0.01f;
  harness.Frames(2);
  EXPECT_EQ(Slot("Output", 2).GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite()->name, "Sprite/farm_crop1");
  EXPECT_EQ(Playing(*Slot("Monks", 2).GetChild(0)), "actor_sit");
}

TEST_F(FarmRoom, ATapOnAFieldInTheFarmsViewSowsOrHarvestsAndNothingElse) {
  AddMonk(1, 3);
  TapOn(TapArea(1));
  EXPECT_EQ(Showing<UIFarmBeginPanel>(), nullptr) << "the map is shown, not the farm";
  game->MyCameraMgr->TurnToRoom(FarmManager::RoomId, false);
  harness.Frames(1);
  PanelManager::instance().Close("UIFarmPanel");  // the screen covers nothing over the fields
  harness.Frames(1);
  TapOn(TapArea(1));
  harness.Frames(1);
  ASSERT_NE(Showing<UIFarmBeginPanel>(), nullptr);
  EXPECT_EQ(Showing<UIFarmBeginPanel>()->data().farmId, 1);
  EXPECT_EQ(Analytics("farmland").back(), "2,1,1,,");
  PanelManager::instance().Close<UIFarmBeginPanel>();
  Manager().BeginFarm(1, 1, "11");
  harness.Frames(1);
  TapOn(TapArea(1));
  harness.Frames(1);
  EXPECT_EQ(Showing<UIRewardInfoPanel>(), nullptr) << "a growing field does nothing";
  EXPECT_EQ(Showing<UIFarmBeginPanel>(), nullptr);
  Field(1).curCountdown = 0;
  TapOn(TapArea(1));
  harness.Frames(1);
  ASSERT_NE(Showing<UIRewardInfoPanel>(), nullptr);
  EXPECT_FALSE(Field(1).isDoing);
  EXPECT_EQ(Slot("Monks", 1).childCount(), 0) << "the monk went to rest";
}

}  // namespace
