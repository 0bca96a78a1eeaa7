// The kitchen's screens: the cooking places and their rows, the ingredients against the
// bag, queueing and its refusals, collecting, the place bought by a video, and the meal
// that wakes a resting monk.
#include <string>
#include <vector>

#include "activity_fixture.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "frame/save/equipment_data.h"
#include "screens/activities/kitchen/ui_kitchen_add_site_panel.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "screens/activities/kitchen/ui_monk_eat_panel.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/item_template.h"

namespace {

// Exercises the kitchen: the panel pays ingredients and queues a dish in KitchenManager, the
// dishes cook one after another, and a done dish leaves the list through the reward popup. A video
// can finish a dish or add a cooking place, and a meal served at a desk ends a monk's rest. The
// fixture adds a GameMap whose FlushAllCD advances the countdowns, and it unlocks the bench at
// level 1 before any panel opens. Tests that change the save behind an open panel reopen it or let
// a frame pass before reading its rows.
class KitchenScreens : public ActivityScreens {
 protected:
  void SetUp() override {
    ActivityScreens::SetUp();
    map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
    Bench(1);
  }
  // Sets both the level bought and the level in use, as the room keeps the two apart. Entry 1 of
  // the kitchen room is the bench; the first desk is entry 2.
  static void Bench(int level) {
    std::vector<EquipmentData>& room = *GlobalManager::instance().GetRoomDataById(KitchenManager::RoomId);
    room.at(1).unlockSecondaryNum = level;
    room.at(1).curSecondaryId = level;
  }
  static UIKitchenPanel* Kitchen() { return Open<UIKitchenPanel>(std::make_shared<UIKitchenPanelData>()); }
  static engine::GameObject* Place(UIKitchenPanel& panel, int i) { return panel.FindControl("Offset/FoodContent")->GetChild(i); }
  // A part that does not exist reads as not shown, and so does one that is active itself under an
  // inactive parent.
  static bool PlaceShows(UIKitchenPanel& panel, int i, const char* part) {
    engine::GameObject* object = Place(panel, i)->Find(part);
    return object && object->activeInHierarchy();
  }
  // The step's length is set first because the countdowns read it; the frame comes last so that
  // the panels redraw from the new values.
  void Pass(float seconds) {
    engine::Time::BeginFrame(seconds);
    map->FlushAllCD();
    harness.Frames(1);
  }
  // The ingredients of dish 48 ("11:3") as its ingredient row shows them.
  static engine::Text* NeedText(UIKitchenPanel& panel) {
    // Reads only the first ingredient row, which is enough for a dish with a single ingredient.
    // The row is looked up anew on each call, so it may be rebuilt between two reads.
    return panel.FindControl("Offset/NeedContent")->GetChild(0)->Find("Text_Num")->GetComponent<engine::Text>();
  }

  GameMap* map = nullptr;
};

TEST_F(KitchenScreens, TwoPlacesOneLockedAndTheRestHidden) {
  // A new save opens two places, so 0 and 1 are open, 2 is shown locked and 3 to 5 stay hidden.
  // With all six open there is no next place to offer.
  UIKitchenPanel* panel = Kitchen();
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Place(*panel, i)->activeSelf(), i <= 2) << "place " << i;
  EXPECT_FALSE(PlaceShows(*panel, 0, "Unlock"));
  EXPECT_TRUE(PlaceShows(*panel, 2, "Unlock")) << "one locked place after the open ones";
  Save().SetFoodSiteMaxNum(6);
  // The test goes on using the same panel pointer, so it relies on Reopen keeping the object and
  // only filling it again.
  PanelManager::instance().Reopen<UIKitchenPanel>();
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Place(*panel, i)->activeSelf());
    EXPECT_FALSE(PlaceShows(*panel, i, "Unlock")) << "no locked place once all six are open";
  }
}

TEST_F(KitchenScreens, IngredientsAreHeldAgainstNeededAndPaidWhenTheDishIsQueued) {
  Give("11", 2);
  UIKitchenPanel* panel = Kitchen();
  ASSERT_EQ(panel->ChooseCookBookConfig->key, "48") << "the first dish is chosen";
  EXPECT_EQ(NeedText(*panel)->text(), "2/3");
  EXPECT_EQ(NeedText(*panel)->color(), kit_colours::kSignal);
  Press(*panel, "Offset/BtnGo");
  EXPECT_TRUE(Toasted("5025"));
  EXPECT_TRUE(KitchenManager::instance().FoodList().empty());

  Give("11", 1);
  PanelManager::instance().Reopen<UIKitchenPanel>();
  EXPECT_EQ(NeedText(*panel)->text(), "3/3");
  EXPECT_EQ(NeedText(*panel)->color(), kit_colours::kInk);
  Press(*panel, "Offset/BtnGo");
  ASSERT_EQ(KitchenManager::instance().FoodList().size(), 1u);
  EXPECT_EQ(Held("11"), 0);
  // The row falls to 0/3 without a reopen, so queueing a dish has to redraw the ingredients as
  // well as the places.
  EXPECT_EQ(NeedText(*panel)->text(), "0/3");
  EXPECT_EQ(Analytics("kitchen").back(), "3,48,");
}

// A done dish holds its place until it is collected, so two done dishes block a third just as two
// unfinished ones do.
TEST_F(KitchenScreens, AThirdDishIsRefusedUnpaidWhileTwoPlacesAreTaken) {
  for (const bool done : {false, true}) {
    SCOPED_TRACE(done ? "two done dishes" : "one cooking, one waiting");
    KitchenManager::instance().FoodList().clear();
    // AddFood takes the dish with no ingredients in the bag; it is the panel's button that checks
    // and pays for them.
    ASSERT_TRUE(KitchenManager::instance().AddFood("48"));
    ASSERT_TRUE(KitchenManager::instance().AddFood("49"));
    if (done)
      for (MakeFoodData& dish : KitchenManager::instance().FoodList()) dish.curCountdown = 0;
    Pass(1);
    Give("11", 3);
    // The amount is read and not written as 3, because the first pass leaves its 3 unpaid and the
    // second therefore starts with 6.
    const int held = Held("11");
    // The refusal toast of the first pass would otherwise satisfy the check in the second.
    UITipsPanel::ClearShown();
    UIKitchenPanel* panel = Kitchen();
    EXPECT_EQ(PlaceShows(*panel, 0, "InfoBg/Text_Time"), !done);
    EXPECT_EQ(PlaceShows(*panel, 1, "InfoBg/Text_Wait"), !done);
    EXPECT_EQ(PlaceShows(*panel, 1, "InfoBg/Text_Ok"), done);
    EXPECT_EQ(PlaceShows(*panel, 1, "BtnGet"), done) << "collecting only a done dish";
    EXPECT_EQ(PlaceShows(*panel, 1, "BtnAD"), !done) << "the video only for a dish not done";
    Press(*panel, "Offset/BtnGo");
    EXPECT_TRUE(Toasted("5161"));
    EXPECT_EQ(Held("11"), held) << "nothing is paid";
    EXPECT_EQ(KitchenManager::instance().FoodList().size(), 2u);
    panel->Close();
  }
}

TEST_F(KitchenScreens, ADoneDishIsCollectedOnceThroughThePopupAndFreesItsPlace) {
  ASSERT_TRUE(KitchenManager::instance().AddFood("48"));
  ASSERT_TRUE(KitchenManager::instance().AddFood("49"));
  UIKitchenPanel* panel = Kitchen();
  Press(*panel, "Offset/FoodContent/key0/BtnGet");
  EXPECT_FALSE(PanelOpen("UIRewardInfoPanel")) << "a dish still cooking is not collected";
  KitchenManager::instance().FoodList()[0].curCountdown = 0;
  harness.Frames(1);  // the row offers collecting once it sees the dish done
  Press(*panel, "Offset/FoodContent/key0/BtnGet");
  ASSERT_TRUE(PanelOpen("UIRewardInfoPanel"));
  UIRewardInfoPanel* popup = PanelManager::instance().Get<UIRewardInfoPanel>();
  ASSERT_EQ(popup->data().itemDatas.size(), 1u);
  EXPECT_EQ(popup->data().itemDatas[0].id, "48");
  EXPECT_EQ(popup->data().itemDatas[0].num, 1);
  EXPECT_EQ(popup->data().multipleFromAD, 3);
  // The dish leaves the list when the popup opens, not when it is claimed, so a second press on
  // the row cannot collect it again.
  ASSERT_EQ(KitchenManager::instance().FoodList().size(), 1u);
  EXPECT_EQ(KitchenManager::instance().FoodList()[0].itemId, "49") << "the next dish keeps cooking";
}

TEST_F(KitchenScreens, AVideoFinishesADishStillCookingAndAddsAPlace) {
  ASSERT_TRUE(KitchenManager::instance().AddFood("48"));
  UIKitchenPanel* panel = Kitchen();
  video->SetVideoOutcome(Outcome::Earned);
  Press(*panel, "Offset/FoodContent/key0/BtnAD");
  harness.Seconds(1);
  // The cooking countdown does not move during harness.Seconds, so 0.01 can still be read here;
  // only the fixture's Pass would carry it past zero.
  EXPECT_FLOAT_EQ(KitchenManager::instance().FoodList()[0].curCountdown, 0.01f);
  EXPECT_EQ(Analytics("kitchen").back(), "4,48,");

  Press(*panel, "Offset/FoodContent/key2/Unlock");
  auto* offer = PanelManager::instance().Get<UIKitchenAddSitePanel>();
  ASSERT_NE(offer, nullptr);
  // The unearned video has to leave the offer open, since the same panel is pressed again for the
  // earned one.
  video->SetVideoOutcome(Outcome::NotEarned);
  Press(*offer, "Offset/BtnAD");
  harness.Seconds(1);
  EXPECT_EQ(Save().FoodSiteMaxNum(), 2) << "a video not earned changes nothing";
  video->SetVideoOutcome(Outcome::Earned);
  Press(*offer, "Offset/BtnAD");
  harness.Seconds(1);
  EXPECT_EQ(Save().FoodSiteMaxNum(), 3);
  EXPECT_FALSE(PanelOpen("UIKitchenAddSitePanel"));
  EXPECT_TRUE(PlaceShows(*panel, 3, "Unlock")) << "the kitchen redrew its places";
}

// GetInItems takes seconds, so the minutes are multiplied by 60. The pairs 10 and 14, and 59 and
// 70, show that the price moves in bands and that more than an hour costs no more than 59 minutes.
// The order of the items counts too.
TEST_F(KitchenScreens, TheMealsPriceFollowsTheRestLeft) {
  const struct Case {
    float minutes;
    std::vector<std::string> price;
  } cases[] = {{10, {"49", "50"}}, {14, {"49", "50"}}, {20, {"51", "52", "53"}}, {59, {"52", "54", "55"}},
               {70, {"52", "54", "55"}}};
  for (const Case& c : cases) {
    std::vector<std::string> ids;
    for (const ItemData& item : UIMonkEatPanel::GetInItems(c.minutes * 60)) ids.push_back(*item.id);
    EXPECT_EQ(ids, c.price) << c.minutes << " minutes";
  }
}

TEST_F(KitchenScreens, AMealIsPaidAndWakesTheMonkOnlyWhileHeRestsAtTheDesk) {
  std::vector<EquipmentData>& room = *GlobalManager::instance().GetRoomDataById(KitchenManager::RoomId);
  room.at(2).unlockSecondaryNum = 1;
  Monks(1, MonkData::kResting);
  Save().MonkDatas()[1].sleepCountdown = 10 * 60;
  // Seats resting monks at the desks, so it has to come after the desk is unlocked and the monk is
  // set to rest; otherwise the meal panel finds nobody.
  KitchenManager::instance().FlushDesk();
  Give("49", 1);
  Give("50", 1);
  auto data = std::make_shared<UIMonkEatPanelData>();
  data->deskId = 0;
  UIMonkEatPanel* meal = Open<UIMonkEatPanel>(data);
  ASSERT_NE(meal, nullptr);
  // Ten minutes of rest cost one item 49 and one item 50, exactly what was given.
  EXPECT_TRUE(meal->isEnoughToGo);
  // The panel's isEnoughToGo stays true from the opening, so the refusal that follows has to come
  // from a fresh look at the monk's state.
  Save().MonkDatas()[1].state = MonkData::kFree;  // he woke before the meal was served
  Press(*meal, "Offset/BtnOk");
  EXPECT_FALSE(PanelOpen("UIMonkEatPanel"));
  EXPECT_EQ(Held("49"), 1) << "nothing is paid for a monk no longer resting";
  EXPECT_EQ(Save().MonkDatas()[1].sleepCountdown, 10 * 60);

  Save().MonkDatas()[1].state = MonkData::kResting;
  // The desks are filled again after the state is set back, and only then can the panel open for
  // desk 0.
  KitchenManager::instance().FlushDesk();
  meal = Open<UIMonkEatPanel>(data);
  Press(*meal, "Offset/BtnOk");
  EXPECT_EQ(Held("49"), 0);
  EXPECT_EQ(Held("50"), 0);
  // The meal leaves a last 0.01 of rest, so the ordinary countdown and not the panel wakes the
  // monk.
  EXPECT_FLOAT_EQ(Save().MonkDatas()[1].sleepCountdown, 0.01f);
  EXPECT_EQ(Analytics("kitchen").back(), "11,,1");
}

TEST_F(KitchenScreens, TheMealPanelClosesOnADeskWithoutARestingMonk) {
  // No monk was added, so desk 0 is empty, and -1 lies outside any list; the panel has to refuse
  // both without reading a seat.
  for (const int desk : {0, 3, -1}) {
    auto data = std::make_shared<UIMonkEatPanelData>();
    data->deskId = desk;
    EXPECT_EQ(Open<UIMonkEatPanel>(data), nullptr) << "desk " << desk;
    EXPECT_FALSE(PanelOpen("UIMonkEatPanel"));
  }
}

}  // namespace
