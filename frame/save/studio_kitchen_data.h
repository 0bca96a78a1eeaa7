#pragma once

#include "frame/save/save_types.h"

// A studio workbench; WorkbenchData() is the placeholder of entry 0.
#define TEMPLE_WORKBENCH_DATA_FIELDS(X) \
  X(int, id, 0)                         \
  X(int, lv, 0)                         \
  X(Text, outputItemId, std::nullopt)   \
  X(int, outputNum, 0)                  \
  X(int, monkId, 0)                     \
  X(float, curCountdown, 0)             \
  X(bool, isDoing, false)

class WorkbenchData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_WORKBENCH_DATA_FIELDS)

  WorkbenchData() = default;
  // Bench _id at level 1, idle.
  explicit WorkbenchData(int _id) : id(_id), lv(1), outputItemId(""), outputNum(1), monkId(-1) {}
};

// A kitchen eating desk; monkId "" while free.
#define TEMPLE_DESK_DATA_FIELDS(X) \
  X(Text, monkId, "")              \
  X(float, curCountdown, 0)

class DeskData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_DESK_DATA_FIELDS)
};

// A cooking job of the kitchen queue.
#define TEMPLE_MAKE_FOOD_DATA_FIELDS(X)  \
  X(Text, itemId, std::nullopt)          \
  X(float, curCountdown, 0)              \
  X(bool, isWait, false)

class MakeFoodData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_MAKE_FOOD_DATA_FIELDS)
};
