#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/currency/coin_manager.h"
#include "frame/currency/coin_text.h"
#include "frame/frame_hooks.h"
#include "frame/save/room_equipment.h"
#include "tests/frame/currency/managers_fixture.h"
#include "tests/support/hook_fake.h"

namespace {

using CoinIncomeTest = ManagersTest;

// Slot `slot` of a room's device list with `levels` bought.
void Buy(int roomId, int slot, int levels) {
  RoomEquipment(roomId)->at(static_cast<std::size_t>(slot)).unlockSecondaryNum = levels;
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
  const std::vector<EquipmentData>& room1 = *RoomEquipment(1);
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

// The drops asked of the map, as "room slot gain area".
class CoinDropTest : public ManagersTest {
 protected:
  std::vector<std::string> drops;
  HookFake<void(int, int, const BigDecimal&, int)> dropFake{
      FrameHooks::DropEquipmentCoin, [this](int roomId, int slotId, const BigDecimal& gain, int areaId) {
        drops.push_back(std::to_string(roomId) + " " + std::to_string(slotId) + " " + gain.ToString() + " " +
                        std::to_string(areaId));
      }};
};

TEST_F(CoinDropTest, NothingBoughtToDecorateDropsNothing) {
  Coins().OutputCoinEquipAllRoom();
  EXPECT_TRUE(drops.empty());
}

TEST_F(CoinDropTest, EachBoughtDecorationDropsItsWorthInItsOwnArea) {
  Buy(2, 11, 2);  // values 15 and 25
  Buy(3, 11, 1);  // value 15
  Buy(1, 1, 3);   // earns per minute, drops nothing
  Coins().OutputCoinEquipAllRoom();
  EXPECT_EQ(drops, (std::vector<std::string>{"2 11 40 21102", "3 11 15 31101"}));
}

}  // namespace
