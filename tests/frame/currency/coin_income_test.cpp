#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "frame/currency/coin_manager.h"
#include "frame/currency/coin_text.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tests/frame/currency/managers_fixture.h"

namespace {

using CoinIncomeTest = ManagersTest;

CoinManager& Coins() { return CoinManager::instance(); }

// Slot `slot` of a room's device list with `levels` bought.
void Buy(int roomId, int slot, int levels) {
  GlobalManager::instance().GetRoomDataById(roomId)->at(static_cast<std::size_t>(slot)).unlockSecondaryNum = levels;
}

TEST(CoinTextTest, FloatsBecomePlainDigitsToSevenPlaces) {
  struct Case {
    float value;
    std::string text;
  };
  for (const Case& c : {Case{12.5f, "12.5"}, Case{100, "100"}, Case{98765432, "98765430"}, Case{0.00001f, "0.00001"},
                       Case{1e20f, "100000000000000000000"}, Case{-3.25f, "-3.25"}, Case{0, "0"},
                       Case{1.0f / 3, "0.3333333"}, Case{-0.0f, "0"}, Case{9999999.5f, "10000000"},
                       // beyond the range of a decimal exponent text, either way
                       Case{1e30f, "1" + std::string(30, '0')}, Case{3.4028235e38f, "34028230" + std::string(31, '0')},
                       Case{1e-30f, "0." + std::string(29, '0') + "1"}, Case{-1.5e-10f, "-0.00000000015"}}) {
    EXPECT_EQ(FloatCoinText(c.value), c.text) << c.text;
  }
  EXPECT_EQ(FloatCoinText(INFINITY), std::nullopt);
}

TEST_F(CoinIncomeTest, EveryBoughtLevelCountsTowardsAPiecesWorth) {
  const std::vector<EquipmentData>& room1 = *GlobalManager::instance().GetRoomDataById(1);
  Buy(1, 1, 3);  // per-minute values 4, 5 and 8
  EXPECT_EQ(CoinManager::EquipmentWorth(1, room1[1]), 17);
  Buy(1, 2, 0);
  EXPECT_EQ(CoinManager::EquipmentWorth(1, room1[2]), 0);
  EXPECT_EQ(CoinManager::EquipmentKind(1, room1[2]), 0);
}

TEST_F(CoinIncomeTest, IncomeIsSummedByDeviceType) {
  const float room1Before = Coins().GetGainByRoomId(1);
  Buy(1, 1, 3);  // room 1, per minute: 4 + 5 + 8, no part of the per-visit gain
  Buy(1, 2, 2);  // room 1, per visit: 2 + 3
  EXPECT_EQ(Coins().GetGainByRoomId(1), room1Before + 5);
  const float room5Before = Coins().GetGainByRoomId(5);
  Buy(5, 1, 2);  // room 5, per visit: its second level adds 5
  EXPECT_EQ(Coins().GetGainByRoomId(5), room5Before + 5);
  EXPECT_EQ(Coins().GetGainByRoomId(6), 0);  // no device list
  const float perMinuteBefore = Coins().GetAutoAddCoinNumAllRoom();
  Buy(1, 1, 4);  // one more level: + 10
  EXPECT_EQ(Coins().GetAutoAddCoinNumAllRoom(), perMinuteBefore + 10);
}

class CoinDropTest : public ManagersTest {
 protected:
  void SetUp() override {
    ManagersTest::SetUp();
    engine::GameObject* mapObject = engine::World::CreateObject("GameMap");
    engine::World::CreateObject("Environment", mapObject)->AddComponent<AroundEnvironment>();
    engine::World::CreateObject("Entrance", mapObject)->AddComponent<Entrance>();
    mapObject->AddComponent<GameMap>();
    map = mapObject->GetComponent<GameMap>();
    engine::GameObject* room2 = engine::World::CreateObject("Room2Equipments", mapObject);
    map->MyEnvironment->EquipmentTrs[2] = room2->handle();
    engine::World::CreateObject("11", room2)->transform().setPosition({3, 4, 0});
  }
  GameMap* map = nullptr;
};

TEST_F(CoinDropTest, NothingBoughtToDecorateDropsNothing) {
  Coins().OutputCoinEquipAllRoom();
  EXPECT_TRUE(map->MyEntrance->liveCoins.empty());
}

TEST_F(CoinDropTest, EachBoughtDecorationDropsItsWorthInItsOwnArea) {
  Buy(2, 11, 2);  // values 15 and 25
  Buy(3, 11, 1);  // no scene object for it
  Coins().OutputCoinEquipAllRoom();
  ASSERT_EQ(map->MyEntrance->liveCoins.size(), 1u);
  const Entrance::LiveCoin& coin = map->MyEntrance->liveCoins[0];
  EXPECT_EQ(coin.gain.ToString(), "40");
  EXPECT_EQ(coin.areaId, 21102);
  EXPECT_EQ(coin.position, (engine::Vector3{3, 4, 0}));
}

}  // namespace
