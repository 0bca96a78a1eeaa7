// The pass that lowers every countdown of the save record: each family ends once, with
// its events and reports, and the invitations, the farm store and the kitchen queue
// follow their own rules.
#include <functional>
#include <string>
#include <vector>

#include "engine/time.h"
#include "frame/events/event_util.h"
#include "frame/items/item_manager.h"
#include "frame/save/room_equipment.h"
#include "map_fixture.h"
#include "simulation/map/game_map.h"

namespace {

using E = EventUtil;

// Runs the countdown pass by hand: a test writes countdowns into the save record, Pass sets the
// frame time and calls FlushAllCD, and the test then reads the record, the raised events and the
// analytics journal. No other frame work runs between passes, so the changes seen come from the
// pass itself.
class CountdownPass : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
    // Only the events listed here reach notes.raised, so a row that expects no events says nothing
    // about others.
    notes.Listen<E::ChangeCurMarketingCount, E::onShowOutNumAdd, E::onFlushFormTop, E::onFlushFarmRed,
                 E::onFlushRoomHud, E::onFlushBegState, E::onFlushFarmState, E::onFlushWorkbenchState,
                 E::onFlushTowerDisplay, E::onShowRoom12SaveBtn, E::onFlushFormList>();
  }
  // One pass of `seconds`.
  void Pass(float seconds) {
    // The frame time has to be set first, because the pass lowers the countdowns by it.
    engine::Time::BeginFrame(seconds);
    map->FlushAllCD();
  }

  GameMap* map = nullptr;
  EventNotes notes;
};

// One row of the table test. A null report skips the analytics checks, and a settled that returns
// true means the row checks signals only.
struct Family {
  const char* name;
  std::function<void(UserDataManager&)> start;   // a countdown of 1 s
  std::vector<int> events;                        // raised once, when it ends
  const char* report;                             // analytics event, or none
  const char* reported;                           // its parameters
  std::function<bool(UserDataManager&)> settled;  // how the record stands after the end
};

TEST_F(CountdownPass, EachFamilyEndsOnceWithItsSignals) {
  const Family families[] = {
      {"invitations", [](UserDataManager& s) { s.SetCurMarketingCount(10); s.SetCurMarketingCD(1); },
       {E::ChangeCurMarketingCount, E::onShowOutNumAdd}, nullptr, nullptr,
       [](UserDataManager& s) { return s.CurMarketingCount() == 11; }},
      {"miner", [](UserDataManager& s) { s.MinerMonkDatas()[1].curCountdown = 1; },
       {E::onFlushFormTop, E::onFlushFarmRed}, nullptr, nullptr, [](UserDataManager&) { return true; }},
      {"monk's rest", [](UserDataManager& s) {
         // A fresh record already holds a monk at index 0, so the one added here is found at index
         // 1.
         s.MonkDatas().push_back(MonkData("1", 1));
         s.MonkDatas()[1].state = MonkData::kResting;
         s.MonkDatas()[1].sleepCountdown = 1;
       },
       {E::onFlushRoomHud}, nullptr, nullptr, [](UserDataManager& s) { return s.MonkDatas()[1].state == MonkData::kFree; }},
      {"begging trip", [](UserDataManager& s) { s.BegData()[2].CountDown = 1; },
       {E::onFlushBegState}, "beg", "5,3", [](UserDataManager&) { return true; }},
      {"farm field", [](UserDataManager& s) { s.FarmFieldDatas()[2].curCountdown = 1; },
       {E::onFlushFarmState, E::onFlushRoomHud}, nullptr, nullptr, [](UserDataManager&) { return true; }},
      {"workbench", [](UserDataManager& s) { s.WorkbenchDatas()[2].curCountdown = 1; s.WorkbenchDatas()[2].monkId = 4; },
       {E::onFlushWorkbenchState, E::onFlushRoomHud}, "studio", "6,2,4", [](UserDataManager&) { return true; }},
      {"drum tower", [](UserDataManager& s) { s.Tower2Data().CountDown = 1; },
       {E::onFlushTowerDisplay}, nullptr, nullptr, [](UserDataManager& s) { return s.Tower2Data().IsSuc; }},
      {"hall post", [](UserDataManager& s) { s.Temple1Data().CountDown = 1; },
       {E::onFlushTowerDisplay, E::onFlushRoomHud}, nullptr, nullptr, [](UserDataManager& s) { return s.Temple1Data().IsSuc; }},
      {"dish", [](UserDataManager& s) { s.FoodList().push_back(MakeFoodData{}); s.FoodList()[0].itemId = "21"; s.FoodList()[0].curCountdown = 1; },
       {E::onFlushRoomHud}, "kitchen", "5,21,", [](UserDataManager&) { return true; }},
      // The kitchen redraws its desks, offering the resting monk at the one it owns.
      {"eating desk", [](UserDataManager& s) {
         s.KitchenDeskDatas()[1].curCountdown = 1;
         RoomEquipment(7)->at(2).unlockSecondaryNum = 1;
         s.MonkDatas().push_back(MonkData("1", 1));
         s.MonkDatas()[1].state = MonkData::kResting;
         // 600 s outlast the 3 s this row runs. If the rest ended meanwhile, it would raise
         // onFlushRoomHud, and the row expects no event.
         s.MonkDatas()[1].sleepCountdown = 600;
       },
       {}, "kitchen", "9,,1", [](UserDataManager& s) {
         // The ended desk is at index 1 while the monk is offered at index 0, the desk made
         // available by the equipment set above.
         return s.KitchenDeskDatas()[1].curCountdown == 0 && s.KitchenDeskDatas()[0].monkId == "1";
       }},
      {"rescue", [](UserDataManager& s) { s.SetRoom12_saveCD(1); },
       {E::onShowRoom12SaveBtn}, nullptr, nullptr, [](UserDataManager& s) { return s.Room12_saveCD() == 0; }},
  };
  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    // A new record for each row keeps the countdowns of earlier families from ending in this one.
    Save().SetMyUserData(UserData{});
    Save().SetCurMarketingCount(50);  // no refill of its own in the other rows
    // Two families report under "kitchen", so the journal is emptied to keep the dish's entry out
    // of the desk's check.
    AnalyticsJournal::Clear();
    family.start(Save());
    // The first pass leaves 0.4 s of the 1 s; the second takes it below zero and ends it.
    Pass(0.6f);
    EXPECT_TRUE(notes.raised.empty()) << "nothing ends while time is left";
    Pass(0.6f);
    std::vector<int> expected = family.events;
    // The comparison covers order as well as content, so the events must be raised in the order
    // the row lists them.
    EXPECT_EQ(notes.raised, expected);
    EXPECT_TRUE(family.settled(Save()));
    if (family.report) {
      EXPECT_EQ(Analytics(family.report), std::vector<std::string>{family.reported});
    }
    notes.raised.clear();
    // Another 1.8 s pass. The invitations row does start a new refill, since 11 is below 50, but
    // its 40 s cannot end in that time.
    for (int i = 0; i < 3; ++i) Pass(0.6f);
    EXPECT_TRUE(notes.raised.empty()) << "an ended countdown stays ended until its owner starts it";
    if (family.report) {
      EXPECT_EQ(Analytics(family.report), std::vector<std::string>{family.reported}) << "reported once";
    }
  }
}

TEST_F(CountdownPass, AnInvitationComesBackEveryFortySecondsAndAFrameBelowFifty) {
  Save().SetCurMarketingCount(49);
  Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCD(), 40) << "the refill starts at once below 50";
  // The frame that starts the refill does not shorten it. These 79 passes take 39.5 s off, leaving
  // 0.5 s for the next pass to use up.
  for (int i = 0; i < 79; ++i) Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCount(), 49);
  Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCount(), 50) << "40 s after the frame that started it";

  // 100 s would be enough for two refills if the count did not stop them at 50.
  for (int i = 0; i < 200; ++i) Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCount(), 50) << "none at 50";
  EXPECT_LE(Save().CurMarketingCD(), 0);

  Save().SetCurMarketingCount(49);  // one spent
  Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCD(), 40) << "a full 40 s after spending";

  Save().SetCurMarketingCount(50);  // raised by other means while the refill ran
  Save().SetCurMarketingCD(0.2f);
  Pass(0.5f);
  EXPECT_EQ(Save().CurMarketingCount(), 50) << "an ending at 50 adds nothing";
}

TEST_F(CountdownPass, TheFarmStoreGetsOneItemPerWorkingMinerEveryThirtySeconds) {
  Save().SetMinerLv(1);
  // Room for 100 items, so the limit never affects the counts below.
  Save().SetMinerCapacity(100);
  MapRandom::Real = [](float, float) { return 0.f; };  // always the first cell: item "31"
  Pass(0.5f);
  EXPECT_EQ(map->FarmGetItemCD, -1) << "idle while nobody works";

  // 1000 s keep all three miners at work through both rounds; only the first is cut short later.
  for (int slot = 0; slot < 3; ++slot) Save().MinerMonkDatas()[static_cast<size_t>(slot)].curCountdown = 1000;
  Pass(0.5f);
  EXPECT_EQ(map->FarmGetItemCD, 30) << "a miner who starts waits a full 30 s";
  // 60 passes of 0.5 s use up the 30 s exactly, and each of the three items raises its own
  // onFlushFormList.
  for (int i = 0; i < 60; ++i) Pass(0.5f);
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 3) << "three miners: three items at once";
  EXPECT_EQ(notes.Count(E::onFlushFormList), 3);
  EXPECT_EQ(map->FarmGetItemCD, -1);
  Pass(0.5f);
  EXPECT_EQ(map->FarmGetItemCD, 30) << "the next round starts a frame later";

  // A miner whose work ends in the output's frame does not count for it.
  Save().MinerMonkDatas()[0].curCountdown = 0.25f;
  // Both countdowns end in the next pass. The miners are counted after their own countdowns are
  // lowered, so two still work and the store goes from 3 to 5.
  map->FarmGetItemCD = 0.25f;
  Pass(0.5f);
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 5);
}

TEST_F(CountdownPass, AFullStoreLosesTheOutputAndSaysSoOnlyWhileItsScreenIsOpen) {
  Save().SetMinerLv(1);
  Save().SetMinerCapacity(2);
  // Fills the store to its capacity of 2, so that the outputs below find no room.
  ItemManager::instance().AddItem("31", 2, false, GetItemSourceType::other);
  map->AddItem_Farm();
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 2);
  EXPECT_TRUE(ui.toasts.empty()) << "silent while the store screen is closed";

  ui.open.insert(Screen::Form);
  map->AddItem_Farm();
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 2);
  EXPECT_EQ(ui.toasts, std::vector<std::string>{Localization::Get("5016")});
}

TEST_F(CountdownPass, AnOutputIsDrawnByTheMineLevelsWeights) {
  Save().SetMinerLv(1);  // drop1 "31", drop2 "11", drop3 "30", weights 1, 3, 6
  float low = -1, high = -1;
  const struct {
    float r;
    const char* item;
  } draws[] = {{0, "31"}, {0.99f, "31"}, {1, "11"}, {3.99f, "11"}, {4, "30"}, {10, "30"}};
  // The weights add up to the limits 1, 4 and 10. A draw exactly on a limit belongs to the next
  // item, so 1 gives "11" and 4 gives "30", while 10, the top of the range, still gives the last
  // item.
  for (const auto& draw : draws) {
    MapRandom::Real = [&, r = draw.r](float a, float b) {
      low = a, high = b;
      return r;
    };
    EXPECT_EQ(map->GetRandomKey(), draw.item) << draw.r;
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 10) << "drawn over the sum of the weights";

  Save().SetMinerLv(2);  // drop1 "13,11": one of the two, uniformly
  MapRandom::Real = [](float, float) { return 0.f; };
  // The end is exclusive, so end - 1 picks the last of the two items, "11", after the draw of 0
  // has chosen drop1.
  MapRandom::Int = [](int, int end) { return end - 1; };
  EXPECT_EQ(map->GetRandomKey(), "11");
}

TEST_F(CountdownPass, AMineLevelWithoutARowFindsNothing) {
  Save().SetMinerLv(99);
  // With room for 10 items, a full store cannot be the reason that nothing is added.
  Save().SetMinerCapacity(10);
  EXPECT_EQ(map->GetRandomKey(), "");
  map->AddItem_Farm();
  EXPECT_EQ(ItemManager::instance().GetCurFarmItemNum(), 0);
  EXPECT_EQ(notes.Count(E::onFlushFormList), 0);
}

TEST_F(CountdownPass, OnlyTheFirstDishOfTheQueueCooks) {
  std::vector<MakeFoodData>& queue = Save().FoodList();
  queue.resize(2);
  queue[0].itemId = "21", queue[0].curCountdown = 1;
  queue[1].itemId = "22", queue[1].curCountdown = 2;
  Pass(0.5f);
  EXPECT_FALSE(queue[0].isWait);
  EXPECT_TRUE(queue[1].isWait);
  EXPECT_FLOAT_EQ(queue[1].curCountdown, 2);
  // The first dish had 0.5 s left, so it ends here, and the unused 0.1 s is not passed on to the
  // second.
  Pass(0.6f);
  EXPECT_EQ(Analytics("kitchen"), std::vector<std::string>{"5,21,"});
  EXPECT_FLOAT_EQ(queue[1].curCountdown, 2) << "the next dish starts in the following frame";
  Pass(0.5f);
  // The finished dish keeps its place at index 0, so the second is still queue[1] when it starts
  // to cook.
  EXPECT_FALSE(queue[1].isWait);
  EXPECT_FLOAT_EQ(queue[1].curCountdown, 1.5f);
}

}  // namespace
