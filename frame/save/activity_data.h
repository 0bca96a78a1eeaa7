#pragma once

#include "frame/save/save_types.h"

// A begging slot.
#define TEMPLE_BEG_DATA_FIELDS(X) \
  X(int, Id, 1)                   \
  X(int, CurBegNum, 0)            \
  X(float, CountDown, 0)          \
  X(bool, IsDoing, false)         \
  X(bool, IsSuc, false)           \
  X(List<int>, OutMonkId, std::nullopt)

class BegData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_BEG_DATA_FIELDS)
};

// A duty post (bell tower, drum tower or hall).
#define TEMPLE_DUTY_DATA_FIELDS(X) \
  X(int, MonkId, 0)                \
  X(float, CountDown, 0)           \
  X(bool, IsHaveMonk, false)       \
  X(bool, IsDoing, false)          \
  X(bool, IsSuc, false)            \
  X(Text, configKey, "1")

class DutyData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_DUTY_DATA_FIELDS)
};

// A farm field; FarmFieldData() is the placeholder of entry 0.
#define TEMPLE_FARM_FIELD_DATA_FIELDS(X) \
  X(int, id, 0)                          \
  X(int, lv, 0)                          \
  X(Text, outputItemId, std::nullopt)    \
  X(int, monkId, 0)                      \
  X(float, curCountdown, 0)              \
  X(bool, isDoing, false)

class FarmFieldData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_FARM_FIELD_DATA_FIELDS)

  FarmFieldData() = default;
  // Field _id at level 1, no crop, no monk.
  explicit FarmFieldData(int _id) : id(_id), lv(1), outputItemId(""), monkId(-1) {}
};

// A story-visitor scene of one story spot.
#define TEMPLE_PLOT_DATA_FIELDS(X) \
  X(Text, key, std::nullopt)       \
  X(Text, pre, std::nullopt)       \
  X(int, needStar, 0)              \
  X(bool, isComplete, false)

class PlotData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_PLOT_DATA_FIELDS)
};

// One visitor kind's task progress.
#define TEMPLE_CUSTOMER_TASK_DATA_FIELDS(X) \
  X(Text, id, std::nullopt)                 \
  X(int, lv, 0)                             \
  X(int, exp, 0)                            \
  X(List<bool>, gotRewardInfos, std::nullopt)

class CustomerTaskData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_CUSTOMER_TASK_DATA_FIELDS)
};

// Element types of two lists that stay null; kept so old saves read and write alike.
#define TEMPLE_KF_DATA_FIELDS(X) \
  X(int, primaryId, 1)           \
  X(int, level, 0)               \
  X(bool, isMax, false)          \
  X(bool, isUnlock, false)

class KFData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_KF_DATA_FIELDS)
};

#define TEMPLE_GOODMAN_DATA_FIELDS(X) \
  X(int, id, 1)                       \
  X(int, lv, 1)                       \
  X(bool, isWorkNotRest, false)       \
  X(float, remainTime, 0)             \
  X(float, canUpTime, 0)              \
  X(float, canUpTimeAll, 0)

class GoodmanData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_GOODMAN_DATA_FIELDS)
};
