/*
 * Puts a record into the state of a new game and ties the length of the field list to a fixed
 * number at build time. Both methods overwrite the record in place and touch only the fields they
 * name; others, such as star and unlockRooms, keep what they held.
 */
#include "frame/save/user_data.h"

#include "engine/prefs.h"

namespace {

// The field list is the whole record.
#define TEMPLE_COUNT_FIELD(type, name, init) +1
constexpr int kUserDataFieldCount = 0 TEMPLE_USER_DATA_FIELDS(TEMPLE_COUNT_FIELD);
#undef TEMPLE_COUNT_FIELD
// Adding or removing a field stops the build until this number follows. A renamed or reordered
// field goes unnoticed here.
static_assert(kUserDataFieldCount == 150);

}  // namespace

void UserData::SetDefaultData() {
  enterHotelCD = 5;
  promotionTimeCD = 0;
  isFullLevel = false;
  getFoodNumForFastTask = 0;
  totalCustomerNum = 0;
  room12_saveCD = -1;
  // These two lists become null and are saved as null, whereas the lists given emplace() below
  // become empty and are saved as [].
  curCustomerIds_Task.reset();
  customerTaskDatas.reset();
  level = 1;
  autoGetFoodCD = 0;
  chefGamePoint = 0;
  isCanGetDailyReward = false;
  isGetFreeSkillReward = false;
  isOpenHotelToEnter = false;
  shopFlushCD = 0;
  curLittleGameCD_mijing = 0;
  chefCurChipId = -1;
  curLittleGameCD_chef = 0;
  cumulativeTime = 0;
  isHireManager = false;
  lastLeaveDate = DateTime{};
  hireManagerLv = -1;
  isFirstEnterGame = true;
  isGetFirstFreeAd = false;
  isGetFirstFreeWelfare = true;
  isOkGuideAllOK = false;
  maxMissionId = 1;
  lastRefreshDaliyDate = DateTime{};
  // Any earlier devices are discarded. The lists are left with no entry at all, so the placeholder
  // at index 0 is not added here.
  for (List<EquipmentData>* room : {&eqDatas_room1, &eqDatas_room2, &eqDatas_room3, &eqDatas_room4, &eqDatas_room5,
                                    &eqDatas_room7, &eqDatas_room9, &eqDatas_room11, &eqDatas_room12,
                                    &eqDatas_room13})
    room->emplace();
  itemDatas.emplace();
  minerItemDatas.emplace();
  monkDatas.emplace();
  minerMonkDatas.emplace();
  minerLv = 1;
  gem = 0;
  signInNum = 0;
  cumulative_begNum = 0;
  cumulative_tower1Num = 0;
  cumulative_tower2Num = 0;
  cumulative_tower3Num = 0;
  isOpenGuide = true;
  condition_lixian_num = 0;
  condition_shipin_num = 0;
  condition_qiandao_num = 0;
  curTasks.emplace();
  curTasks_complete.emplace();
  cur_marketingCount = 0;
  freeTimeToday_egg_5 = 0;
  visitorRateId = 0;
  visitorBuffTime = 0;
  visitorBuffAllTime = 0;
  freeTimeToday_egg_1 = 0;
  isOkGuideStep1 = false;
  isOkGuideStep2 = false;
  isOkGuideStep3 = false;
  isOkGuideStep4 = false;
  isOkGuideStep5 = false;
  // Of the numbers set in this method, only this one and minerLv (1) differ from the defaults in
  // the field list, which are 0 for both.
  foodSiteMaxNum = -1;
  ClearMissionData();
  engine::Prefs::SetInt("FD_LEVEL", 1050);
}

void UserData::ClearMissionData() {
  totalExp = 0;
  goneCustomerCount = 0;
  totalCoin = "0";
  totalCoin_accumulated = "0";
  sentedTaskKeys.emplace();
}
