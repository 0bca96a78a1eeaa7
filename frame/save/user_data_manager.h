#pragma once

// The single store over the save record: loads it from the preference store (wiping it
// first under the start-up rules), writes the whole record back ciphered whenever saving
// is enabled, wipes on request, refreshes the daily counters once per calendar day, and
// gives typed access to every field, the coin totals among them. The run-time flags are
// shared by the whole game and never saved.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/prefs.h"
#include "frame/numbers/big_decimal.h"
#include "frame/save/user_data.h"
#include "frame/singletons/base_singleton.h"

// Plain properties: reading returns the field, writing stores the value.
#define TEMPLE_PLAIN_PROPERTIES(X)                                                                           \
  X(IsShowFastTask, isShowFastTask) X(LastLeaveDate, lastLeaveDate) X(IsSendMessage, isSendMessage)          \
  X(IsOpenGuide, isOpenGuide) X(CumulativeTime, cumulativeTime) X(ItemDatas, itemDatas)                      \
  X(MinerItemDatas, minerItemDatas) X(BegUnlockNum, begUnlockNum) X(BegNewPointRed, begNewPointRed)          \
  X(IsGetFirstFreeAd, isGetFirstFreeAd) X(IsFirstEnterGame, isFirstEnterGame)                                \
  X(IsGetFirstFreeWelfare, isGetFirstFreeWelfare) X(IsGuideAllOK, isOkGuideAllOK)                            \
  X(AssignItemId, assignItemId) X(MinerCapacity, minerCapacity) X(TotalExp, totalExp)                        \
  X(OfflineMoney, offlineMoney) X(Condition_qiandao_num, condition_qiandao_num)                              \
  X(Condition_lixian_lv, condition_lixian_num) X(GoneCustomerCount, goneCustomerCount)                       \
  X(MineGameAllScore, mineGameAllScore) X(IsDoubleMoney, isDoubleMoney) X(DoubleMoneyCD, doubleMoneyCD)      \
  X(RemainSpeedTime, remainSpeedTime) X(IsHireManager, isHireManager) X(HireManagerLv, hireManagerLv)        \
  X(MaxMissionId, maxMissionId) X(CurTasks, curTasks) X(CurTasks_complete, curTasks_complete)                \
  X(SentedTaskKeys, sentedTaskKeys) X(NewCustomerCache, newCustomerCache) X(VisitorRateId, visitorRateId)    \
  X(VisitorBuffTime, visitorBuffTime) X(VisitorBuffAllTime, visitorBuffAllTime) X(AbTestString, abTest)      \
  X(EnterHotelCD, enterHotelCD) X(PromotionTimeCD, promotionTimeCD) X(FeitianCD, feitian)                    \
  X(IsCanGetDailyReward, isCanGetDailyReward) X(GetFoodNumForFastTask, getFoodNumForFastTask)                \
  X(IsGuideCanAddPeople, isGuideCanAddPeople) X(IsOkGuideStep1, isOkGuideStep1)                              \
  X(IsOkGuideStep2, isOkGuideStep2) X(IsOkGuideStep3, isOkGuideStep3) X(IsOkGuideStep4, isOkGuideStep4)      \
  X(IsOkGuideStep5, isOkGuideStep5) X(IsOkGuideStep6, isOkGuideStep6) X(IsOkGuideStep7, isOkGuideStep7)      \
  X(IsOkGuideStep8, isOkGuideStep8) X(IsOkGuideStep9, isOkGuideStep9) X(IsOkGuideOUT, isOkGuideOUT)          \
  X(IsShowDoubleReward, isShowDoubleReward) X(IsShowMine, isShowMine)                                        \
  X(IsGetFreeSkillReward, isGetFreeSkillReward) X(IsOpenHotelToEnter, isOpenHotelToEnter)                    \
  X(IsFullLevel, isFullLevel) X(AutoGetFoodCD, autoGetFoodCD) X(ChefGamePoint, chefGamePoint)                \
  X(ChefCurChipId, chefCurChipId) X(CurLittleGameCD_chef, curLittleGameCD_chef)                              \
  X(CurLittleGameCD_mijing, curLittleGameCD_mijing) X(CurMarketingCD, cur_marketingCD)                       \
  X(IsOpenMonkReturn, isOpenMonkReturn) X(Room12_saveCD, room12_saveCD)                                      \
  X(LastRefreshDaliyDate, lastRefreshDaliyDate) X(FreeTimeToday_egg_1, freeTimeToday_egg_1)                  \
  X(FreeTimeToday_egg_5, freeTimeToday_egg_5)

// Task counters: writing one stores the value and then rechecks the task red dot.
#define TEMPLE_RED_DOT_PROPERTIES(X)                                                                         \
  X(TotalCustomerNum, totalCustomerNum) X(CurCustomerNum, curCustomerNum)                                    \
  X(CurCustomerFarmNum, curCustomerFarmNum) X(CurCustomerFarm_itemId, curCustomerFarm_itemId)                \
  X(CurCustomerTower1, curCustomerTower1) X(CurCustomerTower2, curCustomerTower2)                            \
  X(CurCustomerTower3, curCustomerTower3) X(CurSendGiftNum, curSendGiftNum) X(CurBegNum, curBegNum)          \
  X(CurBegSoloNum, curBegSoloNum) X(CurGetAssignItemNum, curGetAssignItemNum) X(MinerLv, minerLv)            \
  X(Cumulative_tower1Num, cumulative_tower1Num) X(Cumulative_tower2Num, cumulative_tower2Num)                \
  X(Cumulative_tower3Num, cumulative_tower3Num) X(Cumulative_equipNum, cumulative_equipNum)                  \
  X(Cumulative_begNum, cumulative_begNum) X(Condition_rewardAd_num, condition_shipin_num)                    \
  X(Daily_taskNum, daily_taskNum) X(Daily_customerNum, daily_customerNum) X(Daily_beg, daily_beg)            \
  X(Daily_tower1, daily_tower1) X(Daily_tower2, daily_tower2) X(Daily_tower3, daily_tower3)                  \
  X(Daily_miner, daily_miner) X(Daily_farm, daily_farm) X(Daily_gift, daily_gift)

// Scene rooms that keep a list of device slots, and the ten story spots.
#define TEMPLE_EQUIPMENT_ROOMS(X) X(1) X(2) X(3) X(4) X(5) X(7) X(9) X(11) X(12) X(13)
#define TEMPLE_STORY_SPOTS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10)

class UserDataManager : public BaseSingleton<UserDataManager> {
 public:
  UserDataManager();

  // Why a save failed: the preference store's fault (None when the store was not the
  // cause, such as a record that could not be enciphered) and its text.
  struct SaveProblem {
    engine::Prefs::Fault fault = engine::Prefs::Fault::None;
    std::string cause;
  };
  // Told on the main thread when saving starts failing for a cause not told since the
  // last save that went through; the hosts report it to the player.
  static inline std::function<void(const SaveProblem&)> onSaveFailure;
  // Saves that failed in this process.
  int FailedSaves() const { return failedSaves_; }

  // The run-time flags, in declaration order; every process starts from these values, and
  // so does a second game in the same process (frame/register_resets.cpp puts them back).
  static inline std::string key_userData = "myUserData1";
  static inline bool IsSyncAdParamFinish = false;
  static inline bool IsFollowCameraInGuide = false;
  static inline bool IsDragCamera = false;
  static inline engine::Vector3 MainCameraRotateData{};
  static inline bool IsAddPeopleBuff = false;
  static inline bool IsOpenSignIn = true;
  static inline int MinerSpeed = 1;
  static inline float MinerBuffTime = 0;
  // The save gate: nothing is written while it is false.
  static inline bool IsSaveData = false;
  static inline int levelMax = 0;
  static inline bool AddPeopleSkillBuff = false;
  static inline bool IsRed_AddRoom = false;
  static inline bool IsRed_Yunying = false;
  static inline bool IsSpeedUp = false;
  static inline float SpeedUpMul = 2;
  static inline float SpeedUpTimeMul = 3;
  static inline bool IsAutoHit_e1 = false;
  static inline int CurAddbuffMachineId_e2 = -1;
  static inline int RubbishNum_e3 = 0;
  static inline bool IsDoubleSelf_e4 = false;
  static inline int waiterNumLvMax = 0;
  static inline bool IsCanEnterRoom = true;
  static inline bool IsShowMarketGuide = false;
  static inline float Lack_food_CD = 0;
  static inline float Trigger_type2_levellimit = 0;
  static inline float Trigger_type3_levellimit = 0;
  static inline bool isBegCDDebug = false;

  // The live record; std::logic_error before the first load.
  UserData& MyUserData();
  void SetMyUserData(UserData record);
  // Whether there is a record to read: the store has started (or a test has set one).
  bool HasRecord() const { return userData_ != nullptr; }

  // Wipe rules and first load; once per process, before anything reads the record.
  void Start();
  // The stored record, or a first-run record when nothing readable is stored. A stored
  // text that cannot be read is logged and kept in a side file first; when it cannot be
  // kept aside, or the cipher settings cannot read it, it is left where it is and this
  // run neither wipes it at start-up nor saves over it.
  void LoadData();
  // Coin totals the record lacks read as zero and are saved so.
  void InitData();
  void SaveUserData();
  // Brings the leave date and the store's copy of the coins held up to date.
  void UnInitData();
  // The record as SaveUserData would write it now (leave date brought up to date), leaving
  // the live record as it is.
  UserData RecordAsSaved();
  // Stores a record as a save does, before the game starts: a play test's fixture. False
  // (logged) when the store refuses it.
  static bool StoreRecord(const UserData& record);
  // The wipe: a new record, and every key of the preference store deleted but the ones
  // that belong to the install (KeptByTheWipe).
  void ClearData();
  void RefreshDaliyInfo();
  static bool IsToday(const DateTime& time);

#define TEMPLE_DECLARE_PLAIN(Property, field)                                 \
  decltype(UserData::field)& Property() { return MyUserData().field; }        \
  void Set##Property(decltype(UserData::field) value) { MyUserData().field = std::move(value); }
  TEMPLE_PLAIN_PROPERTIES(TEMPLE_DECLARE_PLAIN)
#undef TEMPLE_DECLARE_PLAIN

#define TEMPLE_DECLARE_RED_DOT(Property, field)  \
  int Property() { return MyUserData().field; } \
  void Set##Property(int value) {               \
    MyUserData().field = value;                 \
    CheckTaskRed();                             \
  }
  TEMPLE_RED_DOT_PROPERTIES(TEMPLE_DECLARE_RED_DOT)
#undef TEMPLE_DECLARE_RED_DOT

  // The coins held and the coins earned over the whole game: the record keeps them as
  // their texts, and nothing else keeps them.
  BigDecimal Coins() { return BigDecimal(MyUserData().totalCoin.value_or("0")); }
  void SetCoins(const BigDecimal& value) { MyUserData().totalCoin = value.ToString(); }
  BigDecimal CoinsEarned() { return BigDecimal(MyUserData().totalCoin_accumulated.value_or("0")); }
  void SetCoinsEarned(const BigDecimal& value) { MyUserData().totalCoin_accumulated = value.ToString(); }
  int Star() { return MyUserData().star; }
  void SetStar(int value);
  int Gem() { return MyUserData().gem; }
  void SetGem(int value);
  int Level() { return MyUserData().level; }
  int SignInNum() { return MyUserData().signInNum; }
  void SetSignInNum(int value);
  int CurMarketingCount() { return MyUserData().cur_marketingCount; }
  void SetCurMarketingCount(int value);

  // Getters that build a missing list with its default content first.
#define TEMPLE_DECLARE_ROOM(R)                                                 \
  std::vector<EquipmentData>& EqDatas_room##R() { return RoomSlots(MyUserData().eqDatas_room##R, R); } \
  void SetEqDatas_room##R(List<EquipmentData> value) { MyUserData().eqDatas_room##R = std::move(value); }
  TEMPLE_EQUIPMENT_ROOMS(TEMPLE_DECLARE_ROOM)
#undef TEMPLE_DECLARE_ROOM
#define TEMPLE_DECLARE_SPOT(P)                                                  \
  std::vector<PlotData>& PlotDatas_pos##P() { return StoryScenes(MyUserData().plotDatas_pos##P, P); } \
  void SetPlotDatas_pos##P(List<PlotData> value) { MyUserData().plotDatas_pos##P = std::move(value); }
  TEMPLE_STORY_SPOTS(TEMPLE_DECLARE_SPOT)
#undef TEMPLE_DECLARE_SPOT

  std::vector<MonkData>& MonkDatas();
  std::vector<WorkMonkData>& MinerMonkDatas();
  std::vector<FarmFieldData>& FarmFieldDatas();
  std::vector<WorkbenchData>& WorkbenchDatas();
  std::vector<std::string>& UnlockCustomers();
  void SetUnlockCustomers(List<std::string> value) { MyUserData().unlockCustomers = std::move(value); }
  std::vector<DeskData>& KitchenDeskDatas();
  std::vector<::BegData>& BegData();
  void SetBegData(List<::BegData> value) { MyUserData().begData = std::move(value); }
  std::vector<MakeFoodData>& FoodList();
  std::vector<std::string>& CurCustomerIds_Task();
  std::vector<CustomerTaskData>& CustomerTaskDatas();
  std::vector<int>& UnlockRoomIds();
  void SetUnlockRoomIds(List<int> value) { MyUserData().unlockRooms = std::move(value); }
  DutyData& Tower1Data() { return Duty(MyUserData().tower1Data); }
  void SetTower1Data(Record<DutyData> value) { MyUserData().tower1Data = std::move(value); }
  DutyData& Tower2Data() { return Duty(MyUserData().tower2Data); }
  void SetTower2Data(Record<DutyData> value) { MyUserData().tower2Data = std::move(value); }
  DutyData& Temple1Data() { return Duty(MyUserData().temple1Data); }
  void SetTemple1Data(Record<DutyData> value) { MyUserData().temple1Data = std::move(value); }
  int FoodSiteMaxNum();
  void SetFoodSiteMaxNum(int value) { MyUserData().foodSiteMaxNum = value; }

  int LevelMax() const { return levelMax; }
  static constexpr int OffLineTimeMins() { return 120; }
  bool IsGetBuff_2xCoin() { return MyUserData().promotionTimeCD > 0; }
  // True when taskKey was already reported; otherwise records it and answers false.
  bool IsSentedTaskKeys(const std::string& taskKey);
  int GetAllCarrierNum() const { return 0; }
  float GetlineRate(bool /*isNextOne*/) { return MyUserData().visitorRateId == 0 ? 0.2f : 2.4f; }
  float GetVisitorRate(int /*carrierNum*/) const { return 0.2f; }
  bool IsOpenInterstitial() const { return false; }
  bool IsLessInterstitialCdVersion() const { return false; }

 private:
  void CheckTaskRed();
  std::vector<EquipmentData>& RoomSlots(List<EquipmentData>& field, int roomId);
  std::vector<PlotData>& StoryScenes(List<PlotData>& field, int posIndex);
  static DutyData& Duty(Record<DutyData>& field);
  void ReadStored(const std::string& stored);
  void LeaveStoredSave(SaveProblem why);

  void NoteSaveOutcome(const std::optional<SaveProblem>& problem);

  std::unique_ptr<UserData> userData_;
  std::string failingCause_;  // the cause told last; empty while saves go through
  int failedSaves_ = 0;
  // The stored save could not be read and must stay untouched for this run, and why.
  bool leaveStoredSave_ = false;
  SaveProblem storedSaveProblem_;
};
