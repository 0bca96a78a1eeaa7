#pragma once

#include <string>

#include "frame/save/save_types.h"
#include "tables/equipment_type.h"

// One device slot of a room; its table row is room * 10000 + primaryId * 100 + level.
#define TEMPLE_EQUIPMENT_DATA_FIELDS(X)  \
  X(int, primaryId, 1)                   \
  X(int, curSecondaryId, 0)              \
  X(int, unlockSecondaryNum, 0)          \
  X(EquipmentType, type, EquipmentType{}) \
  X(bool, isDestory, false)              \
  X(int, tileIndex, 0)                   \
  X(bool, isRotate, false)

class EquipmentData {
 public:
  TEMPLE_RECORD_FIELDS(TEMPLE_EQUIPMENT_DATA_FIELDS)

  // The key of this slot's table row at level secondaryId, as decimal text.
  std::string GetConfigKey(int roomId, int secondaryId) const {
    return std::to_string(roomId * 10000 + primaryId * 100 + secondaryId);
  }

  // The slot and its levels are two decimal digits each of a table row's key: a saved one
  // outside 0 to 99 would name another row, or overflow the key. The reader calls this:
  // such a value is logged and refused, and the field keeps its first-run value.
  static constexpr int kMaxNumber = 99;
  void RefuseOutOfRange(const std::string& where);
};
