#pragma once
// The rewards a rewarded video can earn, one per offer of the game. The name is also the
// video's default lock key.
#include <string>

enum class ERewardVideoType {
  OUTNUM = 1,
  FARMSPEED = 2,
  DUTYBEGIN = 3,
  DUTYEND = 4,
  MONKWAKEUP = 5,
  TASKDOUBLE = 6,
  BEGEND = 7,
  MAINMONEY = 8,
  MAINPEOPLE = 9,
  FARMCLREACD = 10,
  FARMEND = 11,
  DUTYCLEARCD = 12,
  KITCHENADDSITE = 13,
  KITCHENCLREACD = 14,
  KITCHENEND = 15,
  WORKBENCHCLREACD = 16,
  WORKBENCHEND = 17,
  BEGREDUCECD = 18,
  MONKALLREDUCECD = 19,
};

inline constexpr int kRewardVideoTypeCount = 19;

// The member name; the number as text for a value outside the list.
std::string RewardVideoTypeName(ERewardVideoType type);
