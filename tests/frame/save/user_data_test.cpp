/*
 * Pins the values that save records hold before a game has written anything to them. A constructed
 * UserData has null lists and starting numbers, while SetDefaultData turns a record into the
 * first-run state, overwriting fields already changed and writing a level to the preference store.
 * The remaining tests cover the smaller records, whose constructors with arguments fill in more
 * than the default ones do.
 */
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "frame/save/user_data.h"

namespace {

TEST(UserData, ConstructorDefaults) {
  const UserData data;
  EXPECT_EQ(data.totalCoin, "0");
  EXPECT_EQ(data.level, 1);
  EXPECT_EQ(data.remainSpeedTime, -1);
  EXPECT_EQ(data.abTest, "a");
  EXPECT_EQ(data.room12_saveCD, -1);
  EXPECT_EQ(data.enterHotelCD, 5);
  EXPECT_TRUE(data.isOpenGuide);
  EXPECT_TRUE(data.isFirstEnterGame);
  EXPECT_EQ(data.lastLeaveDate, DateTime{});
  EXPECT_EQ(data.foodSiteMaxNum, 0);
  EXPECT_FALSE(data.eqDatas_room1 || data.itemDatas || data.monkDatas || data.curTasks || data.sentedTaskKeys ||
               data.begData || data.unlockRooms || data.tower1Data || data.customerTaskDatas);
}

TEST(UserData, FirstRunValues) {
  engine::Prefs::Close();  // an in-memory store
  // The second pass shows that the result does not depend on being the first call. FD_LEVEL goes
  // back to 1 each time, so the 1050 below must come from this pass.
  for (int run = 0; run < 2; ++run) {
    engine::Prefs::SetInt("FD_LEVEL", 1);
    UserData data;
    data.minerLv = 7;
    data.totalCoin = "99";
    data.SetDefaultData();
    EXPECT_EQ(engine::Prefs::GetInt("FD_LEVEL"), 1050) << "run " << run;
    for (const List<EquipmentData>* room :
         {&data.eqDatas_room1, &data.eqDatas_room2, &data.eqDatas_room3, &data.eqDatas_room4, &data.eqDatas_room5,
          &data.eqDatas_room7, &data.eqDatas_room9, &data.eqDatas_room11, &data.eqDatas_room12, &data.eqDatas_room13})
      EXPECT_TRUE(*room && (*room)->empty());
    EXPECT_TRUE(data.itemDatas && data.itemDatas->empty());
    EXPECT_TRUE(data.minerItemDatas && data.monkDatas && data.minerMonkDatas && data.curTasks &&
                data.curTasks_complete && data.sentedTaskKeys);
    EXPECT_EQ(data.minerLv, 1);
    EXPECT_EQ(data.foodSiteMaxNum, -1);
    EXPECT_EQ(data.totalCoin, "0");
    // Null and empty differ here: these lists stay null after the first-run setup, while the ones
    // above become empty lists.
    EXPECT_FALSE(data.begData || data.unlockRooms || data.plotDatas_pos1 || data.unlockCustomers);
  }
  engine::Prefs::DeleteAll();
}

TEST(SaveRecords, ConstructorsAndKeys) {
  const MonkData placeholder;
  EXPECT_EQ(placeholder.id, "0");
  EXPECT_EQ(placeholder.state, -1);
  EXPECT_EQ(placeholder.type, 1);

  const MonkData monk("3", 1);
  EXPECT_EQ(monk.id, "3");
  EXPECT_EQ(std::vector<int>({monk.att1, monk.att2, monk.att3, monk.quality}), std::vector<int>({1, 7, 5, 3}));
  EXPECT_EQ(monk.state, MonkData::kFree);

  EquipmentData slot;
  slot.primaryId = 5;
  // The key joins the first argument, primaryId and the second argument, the last two as two
  // digits: 2, 05, 03.
  EXPECT_EQ(slot.GetConfigKey(2, 3), "20503");

  const WorkbenchData bench(2);
  EXPECT_EQ(bench.lv, 1);
  EXPECT_EQ(bench.outputItemId, "");
  EXPECT_EQ(bench.outputNum, 1);
  EXPECT_EQ(bench.monkId, -1);
  // Without an index the output item has no value at all; with one it is an empty string.
  EXPECT_FALSE(WorkbenchData().outputItemId.has_value());

  const FarmFieldData field(4);
  EXPECT_EQ(field.lv, 1);
  EXPECT_EQ(field.monkId, -1);
  EXPECT_EQ(field.outputItemId, "");
  EXPECT_EQ(WorkMonkData().curCountdown, -1);
  EXPECT_EQ(DeskData().monkId, "");
  EXPECT_EQ(DutyData().configKey, "1");
}

TEST(SaveRecords, ItemTypeComesFromTheItemTable) {
  EXPECT_EQ(ItemData("nope", 1).type(), 0);
  EXPECT_EQ(ItemData().type(), 0);
  EXPECT_GT(ItemData("31", 1).type(), 0);
}

}  // namespace
