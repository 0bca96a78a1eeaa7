#pragma once
// A slot's chain row in the equipment shop: the slot's name and one cell per level.
#include <string>

#include "screens/frame/list_row.h"

class EquipmentTemplate;
class UIEquipmentPanel;

class EqClone : public ListRow {
 public:
  // The slot's level-1 row; levels 1 to levelCount get a cell each.
  void Init(const EquipmentTemplate& firstLevel, UIEquipmentPanel* panel, int levelCount, int roomId);
  void FlushList();

 private:
  std::string firstKey_;
  int levelCount_ = 0;
  int roomId_ = 0;
};
