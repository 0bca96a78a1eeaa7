/*
 * Checks the numbers of a loaded device slot and replaces bad ones, one field at a time.
 */
#include "frame/save/equipment_data.h"

#include "frame/debug/debuger.h"

void EquipmentData::RefuseOutOfRange(const std::string& where) {
  // A default-constructed slot supplies the fallbacks: a primaryId of 120 becomes 1, a
  // curSecondaryId of 120 becomes 0.
  const EquipmentData first;
  const auto check = [&where](const char* name, int& value, int fallback) {
    if (value >= 0 && value <= kMaxNumber) return;
    Debuger::LogError(where + "." + name + " " + std::to_string(value) + " is outside 0 to " +
                      std::to_string(kMaxNumber) + "; it is not used, and " + std::to_string(fallback) + " is read");
    value = fallback;
  };
  check("primaryId", primaryId, first.primaryId);
  check("curSecondaryId", curSecondaryId, first.curSecondaryId);
  check("unlockSecondaryNum", unlockSecondaryNum, first.unlockSecondaryNum);
}
