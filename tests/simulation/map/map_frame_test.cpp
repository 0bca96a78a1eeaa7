// The map's frame step: the three interval timers run on game time from the start of the
// application, the play time grows, and a frame whose tap lands on the interface leaves
// both for the next frame.
#include <string>

#include "engine/prefs.h"
#include "engine/time.h"
#include "frame/currency/coin_manager.h"
#include "frame/save/room_equipment.h"
#include "map_fixture.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/room_with_play.h"
#include "tests/simulation/figures/coin_fixture.h"

namespace {

class MapFrame : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    map = mapObject->AddComponent<GameMap>();
    environment = engine::World::CreateObject("Environment", mapObject)->AddComponent<AroundEnvironment>();
    entrance = engine::World::CreateObject("Entrance", mapObject)->AddComponent<Entrance>();
    map->MyEnvironment = environment->handle<AroundEnvironment>();
    map->MyEntrance = entrance->handle<Entrance>();
    GiveCoinPickups(*entrance);
    ASSERT_TRUE(engine::Prefs::Open(prefs.path()));
  }
  void TearDown() override {
    UserDataManager::IsSaveData = false;
    engine::Prefs::Close();
    MapTest::TearDown();
  }
  static void Buy(int roomId, int slot, int levels) {
    RoomEquipment(roomId)->at(static_cast<size_t>(slot)).unlockSecondaryNum = levels;
  }
  // Frames until game time reaches `seconds` (or just below it).
  void StepTo(float seconds) {
    while (engine::Time::time() + 1.0f / 60 <= seconds) harness.Frames(1);
  }
  static std::string Coins() { return UserDataManager::instance().Coins().ToString(); }

  GameMap* map = nullptr;
  AroundEnvironment* environment = nullptr;
  Entrance* entrance = nullptr;
  TempDir prefs;
};

TEST_F(MapFrame, NothingRunsBeforeTheGameScenesSetUpStartsTheMap) {
  harness.Seconds(2);
  EXPECT_EQ(Save().CumulativeTime(), 0);
  map->Init();
  harness.Frames(6);
  EXPECT_NEAR(Save().CumulativeTime(), 0.1f, 1e-4);
}

TEST_F(MapFrame, PassiveIncomeComesOnTheFirstFramePastSixtySeconds) {
  map->Init();
  Buy(1, 8, 2);  // coins a minute
  Buy(7, 1, 1);  // also a minute's income, but the kitchen does not count
  const float perMinute = CoinManager::instance().GetAutoAddCoinNumAllRoom();
  ASSERT_GT(perMinute, 0);
  StepTo(60);
  EXPECT_EQ(Coins(), "0");
  harness.Frames(1);
  EXPECT_EQ(BigDecimal(Coins()).ToString(), BigDecimal(std::to_string(static_cast<int>(perMinute))).ToString());
  EXPECT_EQ(Analytics("getItem").size(), 1u);
  harness.Seconds(59.9f);
  EXPECT_EQ(Analytics("getItem").size(), 1u);
  harness.Seconds(0.2f);
  EXPECT_EQ(Analytics("getItem").size(), 2u) << "60 s after the first";
}

TEST_F(MapFrame, EquipmentDropsCoinsEveryThirtySeconds) {
  map->Init();
  engine::GameObject* room2 = engine::World::CreateObject("Room2Equipments");
  environment->EquipmentTrs[2] = room2->handle();
  engine::World::CreateObject("11", room2);
  Buy(2, 11, 1);  // drops coins
  StepTo(30);
  EXPECT_TRUE(LyingCoins(*entrance).empty());
  harness.Frames(1);
  EXPECT_EQ(LyingCoins(*entrance).size(), 1u);
}

TEST_F(MapFrame, TheRecordIsSavedEveryOneAndAHalfSecondsAndATapOnTheInterfaceWaits) {
  map->Init();
  UserDataManager::IsSaveData = true;
  harness.Frames(89);
  ui.overInterface = true;
  harness.TapAt({540, 960});  // down in frame 90, at 1.5 s; the lift in frame 91, when the save is due
  EXPECT_FALSE(engine::Prefs::HasKey(UserDataManager::key_userData));
  EXPECT_NEAR(Save().CumulativeTime(), 90.0f / 60, 1e-4) << "the tapped frame adds no play time";
  harness.Frames(1);
  EXPECT_TRUE(engine::Prefs::HasKey(UserDataManager::key_userData)) << "the next frame saves";
}

TEST_F(MapFrame, APlayRoomIsFoundByItsSceneRoomId) {
  auto* hall = engine::World::CreateObject("Room1")->AddComponent<RoomWithPlay>();
  map->MyRooms = {hall->handle<RoomWithPlay>(), {}};
  EXPECT_EQ(map->GetRoomById(1), hall);
  EXPECT_EQ(map->GetRoomById(2), nullptr) << "a room without play points";
  EXPECT_TRUE(log.Errors().empty());
  for (const int outside : {0, -3, 3}) {
    EXPECT_EQ(map->GetRoomById(outside), nullptr) << outside;
  }
  EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
