#pragma once
// One level of a device in the equipment shop: owned, in use, for sale at its price, or
// locked; a tap opens the level's detail or says what must be bought first.
#include <string>

#include "screens/frame/list_row.h"

class EqClone;
class EquipmentData;
class EquipmentTemplate;

class EqUnitClone : public ListRow {
 public:
  void Init(const EquipmentTemplate& config, const EquipmentData& slot, EqClone* parent, int roomId);

  bool isHaveExtraLimit() const { return isHaveExtraLimit_; }
  bool isCanUnclock() const { return canUnlock_; }
  bool isUnlock() const { return isUnlock_; }
  bool isCur() const { return isCur_; }

 private:
  void Tap();

  std::string key_;
  EqClone* parent_ = nullptr;
  int roomId_ = 0;
  bool isHaveExtraLimit_ = false, canUnlock_ = false, isUnlock_ = false, isCur_ = false;
  std::string extraLimitName_;
};
