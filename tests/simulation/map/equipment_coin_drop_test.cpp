// The coins the bought decorations drop, as the currency manager asks the map for them:
// at the model of each slot, through the entrance.
#include <gtest/gtest.h>

#include "engine/register_engine_types.h"
#include "engine/world.h"
#include "frame/currency/coin_manager.h"
#include "frame/frame_hooks.h"
#include "frame/save/room_equipment.h"
#include "frame/save/user_data_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/map_random.h"
#include "simulation/register_types.h"
#include "tests/simulation/figures/coin_fixture.h"

namespace {

class EquipmentCoinDrop : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    RegisterSimulationTypes();
    UserDataManager::instance().SetMyUserData(UserData{});
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    auto* environment = engine::World::CreateObject("Environment", mapObject)->AddComponent<AroundEnvironment>();
    auto* entrance = engine::World::CreateObject("Entrance", mapObject)->AddComponent<Entrance>();
    map = mapObject->AddComponent<GameMap>();
    map->MyEnvironment = environment->handle<AroundEnvironment>();
    map->MyEntrance = entrance->handle<Entrance>();
    GiveCoinPickups(*entrance);
    MapRandom::Real = [](float, float) { return 0.0f; };  // no scatter
    engine::GameObject* room2 = engine::World::CreateObject("Room2Equipments", mapObject);
    map->MyEnvironment->EquipmentTrs[2] = room2->handle();
    engine::World::CreateObject("11", room2)->transform().setPosition({3, 4, 0});
  }
  void TearDown() override {
    engine::World::Clear();
    MapRandom::Real = nullptr;
  }

  static void Buy(int roomId, int slot, int levels) {
    RoomEquipment(roomId)->at(static_cast<std::size_t>(slot)).unlockSecondaryNum = levels;
  }

  GameMap* map = nullptr;
};

TEST_F(EquipmentCoinDrop, EachBoughtDecorationWithAModelDropsItsWorthThere) {
  Buy(2, 11, 2);  // values 15 and 25
  Buy(3, 11, 1);  // no model for it in this scene
  CoinManager::instance().OutputCoinEquipAllRoom();
  const std::vector<MoneyScript*> coins = LyingCoins(*map->MyEntrance);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0]->gain_.ToString(), "40");
  EXPECT_EQ(coins[0]->MyAreaId, 21102);
  // It falls in to land just below the model.
  EXPECT_EQ(coins[0]->transform().position(), (engine::Vector3{3, 3.4f, 3.4f}));
}

TEST_F(EquipmentCoinDrop, WithoutTheMapNothingDrops) {
  engine::World::Clear();
  FrameHooks::DropEquipmentCoin(2, 11, BigDecimal("40"), 21102);  // no crash, no coin
  EXPECT_EQ(engine::World::FindObjectOfType<Entrance>(), nullptr);
}

}  // namespace
