// The kitchen's queue and desks over the save record: one dish cooks at a time in queue
// order, a done dish keeps its place, resting monks are offered at the owned desks in
// monk-list order, and a meal wakes the monk on the next frame.
#include <string>
#include <vector>

#include "engine/time.h"
#include "frame/save/equipment_data.h"
#include "simulation/activities/kitchen/kitchen_manager.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/item_template.h"
#include "tests/simulation/map/map_fixture.h"

namespace {

// Exercises the kitchen manager on a fresh map and checks the dish queue, the desks and the meals
// against the save record. Time moves only through Pass, so each countdown value follows from the
// passes a test ran. The desk tests first own slots, then fill the monk list, then call FlushDesk,
// because the offers are worked out from both. A desk index counts the owned desk slots in order
// and is not a slot number: with slots 3 and 5 owned, the desks in use are 0 and 1.
class Kitchen : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
  }
  // The frame has to begin first, since the countdown pass takes its step from the frame time set
  // there.
  void Pass(float seconds) {
    engine::Time::BeginFrame(seconds);
    map->FlushAllCD();
  }
  // Runs the pass in steps of one second for `seconds`.
  void PassSeconds(int seconds) {
    // Many short passes instead of one long one, as the queue hands over between frames: the next
    // dish starts a pass after the last one ended.
    for (int i = 0; i < seconds; ++i) Pass(1);
  }
  static KitchenManager& K() { return KitchenManager::instance(); }
  // Owns room 7's slots (2 to 5 are the desks).
  static void OwnSlots(std::initializer_list<int> slots) {
    std::vector<EquipmentData>& room = *GlobalManager::instance().GetRoomDataById(KitchenManager::RoomId);
    // Clears the whole room first, so a second call replaces the owned slots instead of adding to
    // them.
    for (EquipmentData& slot : room) slot.unlockSecondaryNum = 0;
    for (const int slot : slots) room.at(static_cast<size_t>(slot)).unlockSecondaryNum = 1;
  }
  // Monks 1..n in the list, each at its index, in the given states and rests.
  static void Monks(const std::vector<std::pair<int, float>>& states) {
    std::vector<MonkData>& monks = Save().MonkDatas();
    // Index 0 gets a placeholder, which puts monk "1" at index 1 and lets an id serve as its
    // index.
    monks.assign(1, MonkData{});
    for (size_t i = 0; i < states.size(); ++i) {
      monks.push_back(MonkData(std::to_string(i + 1), 1));
      monks.back().state = states[i].first;
      monks.back().sleepCountdown = states[i].second;
    }
  }

  GameMap* map = nullptr;
};

TEST_F(Kitchen, TwoPlacesCookOneDishAtATimeInQueueOrder) {
  ASSERT_EQ(Save().FoodSiteMaxNum(), 2);
  ASSERT_TRUE(K().AddFood("48"));  // 5 minutes
  ASSERT_TRUE(K().AddFood("49"));  // 6 minutes
  EXPECT_FALSE(K().AddFood("50")) << "both places are taken";
  std::vector<MakeFoodData>& queue = K().FoodList();
  ASSERT_EQ(queue.size(), 2u);

  // Dish 48 takes 5 × 60 = 300 s, so 299 passes leave one second.
  PassSeconds(299);
  EXPECT_FLOAT_EQ(queue[0].curCountdown, 1);
  EXPECT_FLOAT_EQ(queue[1].curCountdown, 360) << "the second dish waits";
  EXPECT_TRUE(queue[1].isWait);
  Pass(1);
  EXPECT_LE(queue[0].curCountdown, 0);
  EXPECT_EQ(Analytics("kitchen"), std::vector<std::string>{"5,48,"});
  EXPECT_FALSE(K().AddFood("50")) << "a done dish keeps its place until collected";

  Pass(1);
  EXPECT_FALSE(queue[1].isWait);
  EXPECT_FLOAT_EQ(queue[1].curCountdown, 359) << "the second starts in the frame after";
  PassSeconds(359);
  EXPECT_LE(queue[1].curCountdown, 0);
  EXPECT_FALSE(K().AddFood("50")) << "two done dishes still fill both places";

  queue.erase(queue.begin());
  EXPECT_TRUE(K().AddFood("50")) << "collecting frees a place";
}

TEST_F(Kitchen, TheCookbookIsEveryDishByCookingTime) {
  std::vector<int> times;
  for (const ItemTemplate* dish : K().KitchenItemConfigs()) {
    EXPECT_GT(dish->isGetFromKitchen, 0);
    times.push_back(dish->kitchenTime);
  }
  ASSERT_FALSE(times.empty());
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(K().KitchenItemConfigs().front()->key, "48");
}

TEST_F(Kitchen, DesksAreTheOwnedSlotsWhicheverTheyAre) {
  // Slot 1 is no desk, so owning 1 and 2 gives one desk.
  const struct Case {
    std::initializer_list<int> owned;
    int desks;
  } cases[] = {{{}, 0}, {{1}, 0}, {{3, 5}, 2}, {{2, 3, 4, 5}, 4}, {{1, 2}, 1}};
  for (const Case& c : cases) {
    OwnSlots(c.owned);
    EXPECT_EQ(K().GetDeskNum(), c.desks);
  }
}

TEST_F(Kitchen, RestingMonksAreOfferedAtTheDesksInUseInListOrder) {
  OwnSlots({3, 5});
  // Monks 2, 4 and 5 rest, but only two desks are in use, so 5 is left without an offer.
  Monks({{MonkData::kFree, 0}, {MonkData::kResting, 600}, {MonkData::kBusy, 0}, {MonkData::kResting, 300},
         {MonkData::kResting, 900}});
  std::vector<DeskData>& desks = K().KitchenDeskDatas();
  desks[2].monkId = "3";  // left from an earlier redraw
  desks[3].monkId = "5";
  K().FlushDesk();
  EXPECT_EQ(desks[0].monkId, "2");
  EXPECT_EQ(desks[1].monkId, "4");
  EXPECT_EQ(desks[2].monkId, "") << "a desk not in use offers nobody";
  EXPECT_EQ(desks[3].monkId, "");
  EXPECT_EQ(Analytics("kitchen"), (std::vector<std::string>{"9,,2", "9,,4"}));
  EXPECT_TRUE(K().DeskOffersMonk(0));
  EXPECT_FALSE(K().DeskOffersMonk(2));
}

TEST_F(Kitchen, AMealWakesTheMonkNextFrameAndCoolsTheDesk) {
  OwnSlots({2, 3});
  Monks({{MonkData::kResting, 40 * 60}, {MonkData::kResting, 20 * 60}});
  K().FlushDesk();
  ASSERT_TRUE(K().BeginEat(0));
  DeskData& desk = K().KitchenDeskDatas()[0];
  EXPECT_EQ(desk.monkId, "");
  EXPECT_FLOAT_EQ(desk.curCountdown, 60);
  // Just above zero rather than zero, so the next pass ends the rest itself and sets the state.
  EXPECT_FLOAT_EQ(Save().MonkDatas()[1].sleepCountdown, 0.01f);

  // Each redraw reports every monk it offers.
  AnalyticsJournal::Clear();
  // 1/30 s outlasts the 0.01 s of rest and leaves the desk about 59.97 s, so 59 more passes still
  // stop short of zero.
  Pass(1.0f / 30);
  EXPECT_EQ(Save().MonkDatas()[1].state, MonkData::kFree);
  PassSeconds(59);
  EXPECT_TRUE(Analytics("kitchen").empty()) << "no redraw while the desk cools";
  EXPECT_EQ(K().KitchenDeskDatas()[1].monkId, "2");
  Pass(1);
  EXPECT_EQ(desk.curCountdown, 0);
  EXPECT_EQ(Analytics("kitchen"), std::vector<std::string>{"9,,2"}) << "one redraw when it has cooled";
  EXPECT_EQ(desk.monkId, "2") << "the cooled desk offers the next resting monk";
  EXPECT_EQ(K().KitchenDeskDatas()[1].monkId, "") << "and the desk after it nobody";
}

TEST_F(Kitchen, AMealIsRefusedWithoutARestingMonkAtAFreeDesk) {
  const struct Case {
    const char* name;
    int desk;
    std::function<void()> arrange;
  } cases[] = {
      {"desk below 0", -1, [] {}},
      {"desk 4", 4, [] {}},
      {"desk not owned", 2, [] {}},
      {"empty bubble", 1, [] { K().KitchenDeskDatas()[1].monkId = ""; }},
      {"cooling", 0, [] { K().KitchenDeskDatas()[0].curCountdown = 30; }},
      {"monk woke already", 0, [] { Save().MonkDatas()[1].state = MonkData::kFree; }},
      {"monk busy again", 0, [] { Save().MonkDatas()[1].state = MonkData::kBusy; }},
      {"monk gone", 0, [] { K().KitchenDeskDatas()[0].monkId = "7"; }},
  };
  // Each round sets up desks 0 and 1 offering monks 1 and 2, then breaks one condition.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnSlots({2, 3});
    Monks({{MonkData::kResting, 600}, {MonkData::kResting, 600}});
    // Blank desks drop what an earlier case left, such as the 30 s of cooling.
    K().KitchenDeskDatas().assign(4, DeskData{});
    K().FlushDesk();
    // Has to follow FlushDesk, which would write its own offers over the altered ones.
    c.arrange();
    // A copy taken after the change, because two cases alter this monk's state on purpose.
    const MonkData before = Save().MonkDatas()[1];
    EXPECT_FALSE(K().BeginEat(c.desk));
    EXPECT_EQ(Save().MonkDatas()[1].state, before.state);
    EXPECT_FLOAT_EQ(Save().MonkDatas()[1].sleepCountdown, before.sleepCountdown);
  }
}

}  // namespace
