#pragma once

#include <string>

#include "frame/save/save_types.h"

// A monk (room 4) or retainer (room 12). Entry 0 of the monk list is the placeholder.
#define TEMPLE_MONK_DATA_FIELDS(X) \
  X(Text, id, "0")                 \
  X(int, att1, 0)                  \
  X(int, att2, 0)                  \
  X(int, att3, 0)                  \
  X(int, quality, 0)               \
  X(int, state, -1)                \
  X(float, sleepCountdown, 0)      \
  X(int, type, 1)

class MonkData {
 public:
  static constexpr int kPlaceholder = -1;
  static constexpr int kFree = 0;
  static constexpr int kBusy = 1;
  static constexpr int kResting = 2;

  TEMPLE_RECORD_FIELDS(TEMPLE_MONK_DATA_FIELDS)

  MonkData() = default;
  // A new free monk with the attributes and quality of its monk table row.
  MonkData(const std::string& monkId, int t);
};

// One of the three farm-worker slots.
#define TEMPLE_WORK_MONK_DATA_FIELDS(X) \
  X(int, monkId, 0)                     \
  X(float, curCountdown, -1)

class WorkMonkData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_WORK_MONK_DATA_FIELDS)
};
