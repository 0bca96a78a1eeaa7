/*
 * Describes the player's progress as one macro list, from which the members, their defaults and
 * the field visitor are all generated, so the JSON code needs nothing written per field. When
 * saving or loading, SaveCodec hands the record to SaveJsonWriter or SaveJsonReader, and these go
 * through VisitFields, which passes on each name with its member. A constructed record holds the
 * list's defaults; SetDefaultData turns it into a new game and finishes with ClearMissionData,
 * which can also be called alone.
 */
#pragma once

// The one persistent record of the player's progress, stored whole as one JSON object
// whose members follow the field order below.
#include <string>

#include "frame/save/activity_data.h"
#include "frame/save/equipment_data.h"
#include "frame/save/item_data.h"
#include "frame/save/monk_data.h"
#include "frame/save/save_types.h"
#include "frame/save/studio_kitchen_data.h"

#define TEMPLE_USER_DATA_FIELDS(X) \
  X(Text, totalCoin, "0")                                    \
  X(Text, totalCoin_accumulated, "0")                        \
  X(float, totalExp, 0)                                      \
  X(int, level, 1)                                           \
  X(bool, isFullLevel, false)                                \
  X(int, gem, 0)                                             \
  X(int, star, 0)                                            \
  X(float, cumulativeTime, 0)                                \
  X(bool, isOpenGuide, true)                                 \
  X(float, offlineMoney, 0)                                  \
  X(float, remainSpeedTime, -1)                              \
  X(int, totalCustomerNum, 0)                                \
  X(int, curCustomerNum, 0)                                  \
  X(int, curCustomerFarmNum, 0)                              \
  X(int, curCustomerFarm_itemId, 0)                          \
  X(int, curCustomerTower1, 0)                               \
  X(int, curCustomerTower2, 0)                               \
  X(int, curCustomerTower3, 0)                               \
  X(int, curSendGiftNum, 0)                                  \
  X(int, curBegNum, 0)                                       \
  X(int, curBegSoloNum, 0)                                   \
  X(int, curGetAssignItemNum, 0)                             \
  X(int, assignItemId, 0)                                    \
  X(bool, isSendMessage, true)                               \
  X(List<BegData>, begData, std::nullopt)                    \
  X(Record<DutyData>, tower1Data, std::nullopt)              \
  X(Record<DutyData>, tower2Data, std::nullopt)              \
  X(Record<DutyData>, temple1Data, std::nullopt)             \
  X(List<PlotData>, plotDatas_pos1, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos2, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos3, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos4, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos5, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos6, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos7, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos8, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos9, std::nullopt)            \
  X(List<PlotData>, plotDatas_pos10, std::nullopt)           \
  X(List<FarmFieldData>, farmFieldDatas, std::nullopt)       \
  X(List<WorkbenchData>, workbenchDatas, std::nullopt)       \
  X(List<MakeFoodData>, foodList, std::nullopt)              \
  X(List<DeskData>, kitchenDeskDatas, std::nullopt)          \
  X(int, foodSiteMaxNum, 0)                                  \
  X(DateTime, lastLeaveDate, DateTime{})                     \
  X(DateTime, lastRefreshDaliyDate, DateTime{})              \
  X(int, signInNum, 0)                                       \
  X(bool, isFirstEnterGame, true)                            \
  X(bool, isGetFirstFreeAd, false)                           \
  X(bool, isGetFirstFreeWelfare, true)                       \
  X(bool, isOkGuideAllOK, false)                             \
  X(bool, isHireManager, false)                              \
  X(float, hireManagerLv, -1)                                \
  X(int, goneCustomerCount, 0)                               \
  X(int, condition_qiandao_num, 0)                           \
  X(int, condition_lixian_num, 0)                            \
  X(int, condition_shipin_num, 0)                            \
  X(int, curMissionId, 1)                                    \
  X(int, maxMissionId, 1)                                    \
  X(List<EquipmentData>, eqDatas_room1, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room2, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room3, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room4, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room5, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room7, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room9, std::nullopt)        \
  X(List<EquipmentData>, eqDatas_room11, std::nullopt)       \
  X(List<EquipmentData>, eqDatas_room12, std::nullopt)       \
  X(List<EquipmentData>, eqDatas_room13, std::nullopt)       \
  X(List<KFData>, kfDatas, std::nullopt)                     \
  X(List<GoodmanData>, goodmanDatas, std::nullopt)           \
  X(List<ItemData>, itemDatas, std::nullopt)                 \
  X(List<ItemData>, minerItemDatas, std::nullopt)            \
  X(List<std::string>, unlockCustomers, std::nullopt)        \
  X(List<int>, mineWeapons, std::nullopt)                    \
  X(List<MonkData>, monkDatas, std::nullopt)                 \
  X(List<WorkMonkData>, minerMonkDatas, std::nullopt)        \
  X(int, minerLv, 0)                                         \
  X(int, minerCapacity, 0)                                   \
  X(int, cumulative_begNum, 0)                               \
  X(int, cumulative_tower1Num, 0)                            \
  X(int, cumulative_tower2Num, 0)                            \
  X(int, cumulative_tower3Num, 0)                            \
  X(int, cumulative_equipNum, 0)                             \
  X(List<std::string>, curTasks_complete, std::nullopt)      \
  X(List<std::string>, curTasks, std::nullopt)               \
  X(List<std::string>, sentedTaskKeys, std::nullopt)         \
  X(List<int>, unlockRooms, std::nullopt)                    \
  X(List<std::string>, newCustomerCache, std::nullopt)       \
  X(float, mineGameAllScore, 0)                              \
  X(int, visitorRateId, 0)                                   \
  X(float, visitorBuffTime, 0)                               \
  X(float, visitorBuffAllTime, 0)                            \
  X(int, freeTimeToday_egg_1, 0)                             \
  X(int, freeTimeToday_egg_5, 0)                             \
  X(Text, abTest, "a")                                       \
  X(float, enterHotelCD, 5)                                  \
  X(float, promotionTimeCD, 0)                               \
  X(float, feitian, 0)                                       \
  X(int, getFoodNumForFastTask, 0)                           \
  X(int, begUnlockNum, 0)                                    \
  X(bool, begNewPointRed, false)                             \
  X(int, daily_taskNum, 0)                                   \
  X(int, daily_customerNum, 0)                               \
  X(int, daily_beg, 0)                                       \
  X(int, daily_tower1, 0)                                    \
  X(int, daily_tower2, 0)                                    \
  X(int, daily_tower3, 0)                                    \
  X(int, daily_miner, 0)                                     \
  X(int, daily_farm, 0)                                      \
  X(int, daily_gift, 0)                                      \
  X(float, shopFlushCD, 0)                                   \
  X(bool, isGetFreeSkillReward, false)                       \
  X(bool, isOpenHotelToEnter, false)                         \
  X(bool, isCanGetDailyReward, false)                        \
  X(float, autoGetFoodCD, 0)                                 \
  X(int, chefGamePoint, 0)                                   \
  X(float, chefCurChipId, -1)                                \
  X(float, curLittleGameCD_chef, 0)                          \
  X(float, curLittleGameCD_mijing, 0)                        \
  X(bool, isGuideCanAddPeople, false)                        \
  X(bool, isOkGuideStep1, false)                             \
  X(bool, isOkGuideStep2, false)                             \
  X(bool, isOkGuideStep3, false)                             \
  X(bool, isOkGuideStep4, false)                             \
  X(bool, isOkGuideStep5, false)                             \
  X(bool, isOkGuideStep6, false)                             \
  X(bool, isOkGuideStep7, false)                             \
  X(bool, isOkGuideStep8, false)                             \
  X(bool, isOkGuideStep9, false)                             \
  X(bool, isOkGuideOUT, false)                               \
  X(bool, isShowFastTask, false)                             \
  X(bool, isShowDoubleReward, false)                         \
  X(bool, isShowMine, false)                                 \
  X(int, cur_marketingCount, 0)                              \
  X(float, cur_marketingCD, 0)                               \
  X(int, cur_marketingLv, 1)                                 \
  X(int, cur_repairNum, 0)                                   \
  X(int, all_repairNum, 0)                                   \
  X(int, mineGameNum, 0)                                     \
  X(float, mineGameCD, 0)                                    \
  X(int, curPlayMineGameCount, 0)                            \
  X(bool, isHaveSpecialTask, false)                          \
  X(float, specialTaskCD, 0)                                 \
  X(bool, isSpecialComplete, false)                          \
  X(bool, isDoubleMoney, false)                              \
  X(float, doubleMoneyCD, 0)                                 \
  X(bool, isOpenMonkReturn, true)                            \
  X(float, room12_saveCD, -1)                                \
  X(List<std::string>, curCustomerIds_Task, std::nullopt)    \
  X(List<CustomerTaskData>, customerTaskDatas, std::nullopt)

// A constructed record is not yet a new game. Its lists are null and its minerLv and
// foodSiteMaxNum are 0, while SetDefaultData makes lists such as itemDatas and monkDatas empty and
// sets those numbers to 1 and -1. The reader starts from the constructed state, so stored text
// that lacks minerLv gives 0, not 1. Code that uses a List, Text or Record member has to allow for
// null, because both a default and a stored null lead to it. The class sets no ranges of its own
// for the reader to enforce.
class UserData {
 public:
  // Expands to one public member per entry, such as `int level = 1;`, and to the static template
  // VisitFields, which for that entry calls visit("level", self.level). Self is deduced, so the
  // same template serves a const record for the writer and a mutable one for the reader, whose
  // visitor assigns straight into the member. The type is a macro argument: one with a comma
  // outside parentheses, such as std::map<int, int>, would be split in two and needs an alias
  // first.
  TEMPLE_RECORD_FIELDS(TEMPLE_USER_DATA_FIELDS)

  // The values of a game that has no stored record yet; also stores 1050 under the
  // preference "FD_LEVEL".
  void SetDefaultData();
  // Sets experience, the count of gone customers and both coin totals to zero and makes
  // sentedTaskKeys an empty list rather than null. All other fields stay as they are, among them
  // level, gem, curTasks and curMissionId, so this alone does not give a new game. The coin totals
  // are texts and are set to "0" instead of null because SaveCodec::Decode throws for a total that
  // is null or no decimal number, and a record saved that way could not be loaded again. Only the
  // record in memory changes; saving it is left to the caller.
  void ClearMissionData();
};
