/*
 * Checks how the store fills in record lists on first access and which side effects its setters
 * have. A getter builds a missing list, writes it into the record and returns it, so later reads
 * see the same data. What counts as missing differs between lists: some treat an empty one as
 * absent, others keep it. The setter test follows events, copied preferences and log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_fixture.h"

namespace {

class DefaultLists : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Store().Start();
  }
  EventCounter events;
};

TEST_F(DefaultLists, MonkRoomBuildsItsMonks) {
  const std::vector<EquipmentData>& room = Store().EqDatas_room4();
  // Reading the room list also creates the monks, so this read has to come before the checks on
  // MonkDatas.
  ASSERT_EQ(room.size(), 11u);
  EXPECT_EQ(room[0].primaryId, 0);
  EXPECT_EQ(room[0].unlockSecondaryNum, 0);
  EXPECT_EQ(room[1].curSecondaryId, 1);
  EXPECT_EQ(room[1].unlockSecondaryNum, 1);
  // A slot's index equals its primaryId. Slot 0 is a filler with nothing unlocked, slot 1 is in
  // place from the start, and the rest begin empty.
  for (std::size_t i = 2; i < room.size(); ++i) {
    EXPECT_EQ(room[i].primaryId, static_cast<int>(i));
    EXPECT_EQ(room[i].curSecondaryId + room[i].unlockSecondaryNum, 0) << "slot " << i;
  }
  const std::vector<MonkData>& monks = Store().MonkDatas();
  ASSERT_EQ(monks.size(), 2u);
  EXPECT_EQ(monks[0].id, "0");
  EXPECT_EQ(monks[1].id, "1");
  EXPECT_EQ(monks[1].type, 1);
  EXPECT_EQ(monks[1].state, MonkData::kFree);
  // A monk built with the same id and type has the same quality, so it follows from these
  // arguments and not from chance.
  EXPECT_EQ(monks[1].quality, MonkData("1", 1).quality);
  EXPECT_EQ(events.taskRed, 1);
  // Built once: the second read changes nothing.
  Store().EqDatas_room4();
  EXPECT_EQ(Store().MonkDatas().size(), 2u);
  EXPECT_EQ(events.taskRed, 1);
}

TEST_F(DefaultLists, GuestRoomPiecesPlacedFromTheStartStandOnTile321) {
  const std::vector<EquipmentData>& room = Store().EqDatas_room2();
  ASSERT_EQ(room.size(), 14u);
  // Starts at 1 because slot 0 isn't one of the pieces. Here -1 marks a piece not placed, while
  // the slots of room 1 all carry 0.
  for (std::size_t i = 1; i < room.size(); ++i) {
    const bool placed = i == 1 || i == 12 || i == 13;
    EXPECT_EQ(room[i].tileIndex, placed ? 321 : -1) << "slot " << i;
    EXPECT_EQ(room[i].unlockSecondaryNum, placed ? 1 : 0) << "slot " << i;
  }
  for (const EquipmentData& slot : Store().EqDatas_room1()) EXPECT_EQ(slot.tileIndex, 0);
  EXPECT_EQ(Store().EqDatas_room1().size(), 16u);
  EXPECT_EQ(Store().EqDatas_room12().size(), 9u);
  EXPECT_EQ(Store().EqDatas_room1()[1].type, EquipmentType::selfServiceMachine);
}

TEST_F(DefaultLists, OnlyMissingListsAreBuilt) {
  UserData& data = Store().MyUserData();
  // An empty room list is treated as missing and rebuilt with 14 slots, but a short one of 3 is
  // kept as it is.
  data.eqDatas_room3 = std::vector<EquipmentData>{};
  EXPECT_EQ(Store().EqDatas_room3().size(), 14u);
  data.eqDatas_room3 = std::vector<EquipmentData>(3);
  EXPECT_EQ(Store().EqDatas_room3().size(), 3u);

  // Four fields get a fifth with id 4 added; a list of six isn't cut down, and an absent one is
  // built with five.
  data.farmFieldDatas = std::vector<FarmFieldData>{FarmFieldData(), FarmFieldData(1), FarmFieldData(2), FarmFieldData(3)};
  ASSERT_EQ(Store().FarmFieldDatas().size(), 5u);
  EXPECT_EQ(Store().FarmFieldDatas()[4].id, 4);
  data.farmFieldDatas = std::vector<FarmFieldData>(6);
  EXPECT_EQ(Store().FarmFieldDatas().size(), 6u);
  data.farmFieldDatas.reset();
  EXPECT_EQ(Store().FarmFieldDatas().size(), 5u);

  // Here an empty list is a valid state and stays empty. Only an absent one gets the four desks.
  data.kitchenDeskDatas = std::vector<DeskData>{};
  EXPECT_TRUE(Store().KitchenDeskDatas().empty());
  data.kitchenDeskDatas.reset();
  EXPECT_EQ(Store().KitchenDeskDatas().size(), 4u);

  // The getter writes its default of 2 back into the record, as the next line checks.
  EXPECT_EQ(Store().FoodSiteMaxNum(), 2);
  EXPECT_EQ(data.foodSiteMaxNum, 2);
  Store().SetFoodSiteMaxNum(4);
  EXPECT_EQ(Store().FoodSiteMaxNum(), 4);
}

TEST_F(DefaultLists, ListsBuiltFromTheTables) {
  std::vector<int> begIds;
  for (const BegData& slot : Store().BegData()) {
    begIds.push_back(slot.Id);
    EXPECT_FALSE(slot.IsDoing);
  }
  EXPECT_EQ(begIds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 101, 101, 101, 101}));

  const std::vector<PlotData>& spot1 = Store().PlotDatas_pos1();
  // The loop below reads five entries by index, so a shorter list has to stop the test here.
  ASSERT_GE(spot1.size(), 5u);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < 5; ++i) keys.push_back(*spot1[i].key);
  EXPECT_EQ(keys, (std::vector<std::string>{"1", "6", "10", "12", "15"}));
  EXPECT_EQ(spot1[0].pre, "0");
  // The second entry has key "6" but pre "5": pre isn't the key of the entry before it in this
  // list, which is "1".
  EXPECT_EQ(spot1[1].pre, "5");
  EXPECT_FALSE(spot1[1].isComplete);

  EXPECT_EQ(Store().UnlockCustomers(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Store().UnlockRoomIds(), std::vector<int>{1});
  EXPECT_EQ(Store().MinerMonkDatas().size(), 3u);
  EXPECT_EQ(Store().MinerMonkDatas()[2].curCountdown, -1);
  ASSERT_EQ(Store().WorkbenchDatas().size(), 5u);
  // Index 0 is a filler at level 0; the last bench starts at level 1.
  EXPECT_EQ(Store().WorkbenchDatas()[0].lv, 0);
  EXPECT_EQ(Store().WorkbenchDatas()[4].lv, 1);
  EXPECT_EQ(Store().Tower1Data().configKey, "1");
  EXPECT_TRUE(Store().FoodList().empty());
  EXPECT_TRUE(Store().CustomerTaskDatas().empty());
  EXPECT_FALSE(Store().NewCustomerCache().has_value()) << "plain list properties build nothing";
}

TEST_F(DefaultLists, SettersWithEffects) {
  // Seven wraps round to 0, so the stored count doesn't reach 7.
  Store().SetSignInNum(7);
  EXPECT_EQ(Store().SignInNum(), 0);

  Store().SetStar(9);  // saving is disabled: the event and the copy still happen
  EXPECT_EQ(events.coinChanged, 1);
  EXPECT_EQ(engine::Prefs::GetInt("star"), 9);
  EXPECT_FALSE(engine::Prefs::HasKey("myUserData1"));

  Store().SetGem(5);  // first entry not made yet: no sound
  // A sound that can't be found leaves a log line, which the test uses to see whether one was
  // asked for.
  EXPECT_FALSE(Logged("not found SoundEffect key:"));
  Store().SetIsFirstEnterGame(false);
  Store().SetGem(6);
  EXPECT_TRUE(Logged("not found SoundEffect key:Common:sound_diamonds"));
  // One from the stars and one from each gem change, so the event doesn't depend on the sound.
  EXPECT_EQ(events.coinChanged, 3);

  Store().SetCurMarketingCount(50);
  EXPECT_EQ(events.flushBtnOut, 1);
  Store().SetDaily_beg(2);
  Store().SetCondition_rewardAd_num(1);
  EXPECT_EQ(events.taskRed, 2);
  // The value is stored under a different field name than the setter's.
  EXPECT_EQ(Store().MyUserData().condition_shipin_num, 1);
  Store().SetAssignItemId(45);  // a plain store
  EXPECT_EQ(events.taskRed, 2);

  // Asking also records the key: the first call answers false and marks it, so the second answers
  // true. An extra call would change the result.
  EXPECT_FALSE(Store().IsSentedTaskKeys("1"));
  EXPECT_TRUE(Store().IsSentedTaskKeys("1"));
}

}  // namespace
