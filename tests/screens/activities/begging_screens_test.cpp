// The begging screens: the map's markers and clouds from the slots, the solo button's
// refusals, a spot's information gathering its team, the speed-up offer, the result's
// collection, and the preparation's carried food, score and stage.
#include <string>
#include <vector>

#include "activity_fixture.h"
#include "engine/ui/text.h"
#include "frame/save/activity_data.h"
#include "screens/activities/beg/hud_hint.h"
#include "screens/activities/beg/ui_beg_ad_panel.h"
#include "screens/activities/beg/ui_beg_begin_panel.h"
#include "screens/activities/beg/ui_beg_end_panel.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/activities/beg/ui_beg_ready_panel.h"
#include "simulation/activities/beg/beg_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "tables/beg_template.h"

namespace {

// Adds the map objects that the begging screens draw on, linked from the map through its
// environment to the room, and readers for what the map panel shows there.
class BeggingScreens : public ActivityScreens {
 protected:
  void SetUp() override {
    ActivityScreens::SetUp();
    // Room 10 as the scene lays it out: a point per slot and a cloud per spot.
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    map = mapObject->AddComponent<GameMap>();
    auto* environment = engine::World::CreateObject("Environment", mapObject)->AddComponent<AroundEnvironment>();
    map->MyEnvironment = environment->handle<AroundEnvironment>();
    engine::GameObject* room = engine::World::CreateObject("Equipment");
    // Sized first so that index 10 exists; the other rooms stay unset.
    environment->EquipmentTrs.resize(14);
    environment->EquipmentTrs[10] = room->handle();
    engine::GameObject* points = engine::World::CreateObject("Points", room);
    for (int i = 0; i < 14; ++i) engine::World::CreateObject(std::to_string(i), points);
    clouds = engine::World::CreateObject("Yuns", room);
    for (int i = 0; i < 9; ++i) engine::World::CreateObject(std::to_string(i), clouds);
  }
  UIBegPanel* BegMap() { return Open<UIBegPanel>(); }
  // The markers shown, by their slot's position in the list.
  std::vector<int> Markers(UIBegPanel& panel) {
    // Reads the panel's own hint list and skips entries with no object or a hidden one. The
    // numbers come from each marker's myData, in list order.
    std::vector<int> shown;
    for (const auto& hint : panel.hints_)
      if (engine::GameObject* marker = hint.get(); marker && marker->activeSelf())
        shown.push_back(marker->GetComponent<HudHint>()->myData);
    return shown;
  }
  int CloudsShown() const {
    int shown = 0;
    // Each active child adds one. activeSelf looks at the cloud's own switch, whatever its parents
    // are.
    for (int i = 0; i < clouds->childCount(); ++i) shown += clouds->GetChild(i)->activeSelf();
    return shown;
  }

  GameMap* map = nullptr;
  engine::GameObject* clouds = nullptr;
};

// With n spots unlocked the markers run from 0 to n and 9 - n clouds remain: 3 gives markers 0 to
// 3 and 6 clouds. At 9 there is no next spot, so the markers end at 8.
TEST_F(BeggingScreens, TheMapShowsTheUnlockedSpotsTheNextOneAndCloudsOverTheLocked) {
  const struct Case {
    int unlocked;
    std::vector<int> markers;
    int clouds;
  } cases[] = {{0, {0}, 9}, {3, {0, 1, 2, 3}, 6}, {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    Save().SetBegUnlockNum(c.unlocked);
    UIBegPanel* panel = BegMap();
    EXPECT_EQ(Markers(*panel), c.markers);
    EXPECT_EQ(CloudsShown(), c.clouds);
    if (c.unlocked < 9) {
      // Positions count from zero, so the number unlocked is also the next spot's position. The
      // guard keeps 9 out, as that position is past the last spot.
      engine::GameObject* next = panel->hints_[static_cast<size_t>(c.unlocked)].get();
      EXPECT_TRUE(next->Find("bgUnlock")->activeSelf()) << "the next spot shows its price";
    }
    // Closed so the next case opens the panel again with its own unlock count.
    panel->Close();
  }
}

// One unlocked spot gives markers 0 and 1; position 11 lies beyond the nine spots and appears
// because its trip is under way.
TEST_F(BeggingScreens, ASoloTripOutShowsItsMarkerAndTheNewSpotIsRevealedOnce) {
  Save().SetBegUnlockNum(1);
  Save().SetBegNewPointRed(true);
  BegData& solo = BegManager::instance().MyBegData()[11];
  solo.IsDoing = true;
  solo.CountDown = 100;
  solo.OutMonkId = std::vector<int>{3};
  UIBegPanel* panel = BegMap();
  EXPECT_EQ(Markers(*panel), (std::vector<int>{0, 1, 11}));
  EXPECT_FALSE(Save().BegNewPointRed()) << "the reveal runs once per unlock";
  // With one spot unlocked the newest is position 0. Its cloud is still active right after
  // opening, although the flag is already cleared.
  EXPECT_TRUE(clouds->GetChild(0)->activeSelf()) << "the newest spot's cloud waits to lift";
  EXPECT_TRUE(Shown(*panel, "Mask"));
}

TEST_F(BeggingScreens, TheSoloButtonNeedsAFreeSlotAndAFreeMonk) {
  UIBegPanel* panel = BegMap();
  // Only slots with an Id above 100 are made busy, so the refusal comes from the solo slots while
  // the team spots stand idle.
  for (BegData& slot : BegManager::instance().MyBegData()) slot.IsDoing = slot.Id > 100;
  Press(*panel, "Offset/BtnFreeBeg");
  EXPECT_TRUE(Toasted("5108"));
  // Frees the slots again, otherwise the slot refusal could hide the monk checks that follow.
  for (BegData& slot : BegManager::instance().MyBegData()) slot.IsDoing = false;
  Monks(2, MonkData::kResting);
  Press(*panel, "Offset/BtnFreeBeg");
  EXPECT_TRUE(Toasted("5106")) << "someone rests";
  // Keeps just the blank entry at index 0, which must not count as a monk.
  Save().MonkDatas().resize(1);
  Press(*panel, "Offset/BtnFreeBeg");
  EXPECT_TRUE(Toasted("5015")) << "nobody at all";
  EXPECT_FALSE(PanelOpen("UIBegReadyFreePanel"));
  Monks(1);
  Press(*panel, "Offset/BtnFreeBeg");
  EXPECT_TRUE(PanelOpen("UIBegReadyFreePanel"));
  EXPECT_EQ(Analytics("beg").back(), "8,101");
}

TEST_F(BeggingScreens, ATeamNeedsThreeFreeMonksRetainersDoNotCount) {
  Monks(13);
  // Leaves monks 1 and 2 free along with 11 to 13. Five are free in all, but the last three are
  // retainers, so the team is still one short.
  for (int i = 3; i <= 10; ++i) Save().MonkDatas()[static_cast<size_t>(i)].state = MonkData::kBusy;
  auto spot = std::make_shared<UIBegBeginPanelData>();
  spot->Id = "1";
  UIBegBeginPanel* info = Open<UIBegBeginPanel>(spot);
  Press(*info, "Offset/BtnOk");
  EXPECT_TRUE(Toasted("5020"));
  EXPECT_TRUE(PanelOpen("UIBegBeginPanel"));
  // Freeing 4 and 5 brings the count to four, and the list handed to the preparation must leave
  // out 11 to 13.
  Save().MonkDatas()[4].state = MonkData::kFree;
  Save().MonkDatas()[5].state = MonkData::kFree;
  Press(*info, "Offset/BtnOk");
  EXPECT_FALSE(PanelOpen("UIBegBeginPanel"));
  auto* ready = PanelManager::instance().Get<UIBegReadyPanel>();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->data().FreeMonks, (std::vector<std::string>{"1", "2", "4", "5"}));
  // Both presses of the button leave a "2,1" record, the refused one too, while "3,1" appears
  // once, after the accepted press.
  EXPECT_EQ(Analytics("beg"), (std::vector<std::string>{"1,1", "2,1", "2,1", "3,1"}));
}

TEST_F(BeggingScreens, ThePreparationCarriesFoodUpToItsSlotsAndScoresAgainstTheTarget) {
  Monks(3);  // charm 4 + 3 + 7 = 14 against spot 1's 20
  Give("48", 2);  // worth 6 each
  auto data = std::make_shared<UIBegReadyPanelData>();
  data->FreeMonks = {"1", "2", "3"};
  data->BegId = "1";
  UIBegReadyPanel* ready = Open<UIBegReadyPanel>(data);
  EXPECT_FALSE(ready->isSuc);
  Press(*ready, "Offset/BtnOk");
  EXPECT_TRUE(PanelOpen("UIBegReadyPanel")) << "a trip short of its target does not start";
  EXPECT_TRUE(ready->AddBegItem("48"));
  // 14 + 6 = 20 equals the target, so reaching it exactly is enough.
  EXPECT_TRUE(ready->isSuc);
  EXPECT_EQ(ready->FindControl("Offset/Text_Add1")->GetComponent<engine::Text>()->text(), "+6");
  EXPECT_TRUE(ready->AddBegItem("48"));
  EXPECT_TRUE(ready->AddBegItem("48"));
  // Cleared so that the toast checked next can only come from the fourth, refused item.
  UITipsPanel::ClearShown();
  EXPECT_FALSE(ready->AddBegItem("48"));
  EXPECT_TRUE(Toasted("5073"));
  Press(*ready, "Offset/Item3");  // take the third back out
  EXPECT_EQ(ready->carried, (std::vector<std::string>{"48", "48", ""}));
  // Two items remain, so the score is 14 + 12 = 26 and the trip may start. Starting uses up both,
  // which is why none are held afterwards.
  Press(*ready, "Offset/BtnOk");
  EXPECT_FALSE(PanelOpen("UIBegReadyPanel"));
  EXPECT_TRUE(PanelOpen("UIBegPanel")) << "the map opens again";
  // Spot "1" is position 0 in the slot list.
  EXPECT_TRUE(BegManager::instance().MyBegData()[0].IsDoing);
  EXPECT_EQ(Held("48"), 0);
}

TEST_F(BeggingScreens, ASoloPreparationSwitchesStageWithTheScore) {
  Monks(3);  // monk 3 brings 7 charm
  Give("11", 4);  // worth 1 each
  auto data = std::make_shared<UIBegReadyFreePanelData>();
  data->FreeMonks = {"3"};
  UIBegReadyFreePanel* ready = Open<UIBegReadyFreePanel>(data);
  EXPECT_EQ(ready->config_->key, "101");
  // 7 + 3 = 10 keeps the first stage; the fourth item makes 11 and moves to the next, so the
  // boundary value belongs to the lower stage.
  for (int i = 0; i < 3; ++i) ready->AddBegItem("11");
  EXPECT_EQ(ready->config_->key, "101") << "10 is still the first stage";
  ready->AddBegItem("11");
  EXPECT_EQ(ready->config_->key, "102");
  EXPECT_EQ(ready->FindControl("Offset/Reward/Text_Num1")->GetComponent<engine::Text>()->text(), "6");
}

TEST_F(BeggingScreens, TheSpeedUpOfferTakesTenMinutesOffForAnEarnedVideo) {
  BegData& slot = BegManager::instance().MyBegData()[5];
  slot.IsDoing = true;
  slot.CountDown = 2400;
  auto data = std::make_shared<UIBegAdPanelData>();
  data->BegData = 5;
  UIBegAdPanel* offer = Open<UIBegAdPanel>(data);
  video->SetVideoOutcome(Outcome::NotEarned);
  Press(*offer, "Offset/BtnAD");
  // Lets the video's result arrive. The expected countdowns do not include this second, so they
  // measure the video's effect alone.
  harness.Seconds(1);
  EXPECT_FLOAT_EQ(slot.CountDown, 2400);
  video->SetVideoOutcome(Outcome::Earned);
  // The same panel is pressed again, so an unearned video must leave the offer open.
  Press(*offer, "Offset/BtnAD");
  harness.Seconds(1);
  // 2400 - 600 = 1800, read afresh from the manager's list.
  EXPECT_FLOAT_EQ(BegManager::instance().MyBegData()[5].CountDown, 1800);
  EXPECT_FALSE(PanelOpen("UIBegAdPanel"));
}

TEST_F(BeggingScreens, TheResultShowsOneCollectionAndPaysTwiceAfterTheVideo) {
  Monks(3, MonkData::kBusy);
  BegData& slot = BegManager::instance().MyBegData()[8];
  slot.IsDoing = true;
  slot.IsSuc = true;
  // A countdown below zero marks the trip as over, and together with IsSuc it gives the result a
  // reward to show.
  slot.CountDown = -3;
  slot.OutMonkId = std::vector<int>{1, 2, 3};
  auto data = std::make_shared<UIBegEndPanelData>();
  data->begData = 8;
  UIBegEndPanel* result = Open<UIBegEndPanel>(data);
  ASSERT_NE(result, nullptr);
  // The badge shows the single amount, 3, before the video; afterwards each of the three items is
  // held 6 times.
  EXPECT_EQ(result->FindControl("Offset/Content")->GetChild(0)->Find("Badge/Text_Num")->GetComponent<engine::Text>()->text(),
            "3");
  video->SetVideoOutcome(Outcome::Earned);
  Press(*result, "Offset/BtnAD");
  harness.Seconds(1);
  for (const char* item : {"61", "66", "69"}) EXPECT_EQ(Held(item), 6) << item;
  EXPECT_FALSE(PanelOpen("UIBegEndPanel"));
  EXPECT_TRUE(PanelOpen("UIBegPanel"));
  // Position 8 is reported as spot 9, one higher than its place in the list.
  EXPECT_EQ(Analytics("beg").back(), "7,9");
  // Collecting moves the monk from busy to resting, not straight back to free.
  EXPECT_EQ(Save().MonkDatas()[1].state, MonkData::kResting);
}

}  // namespace
