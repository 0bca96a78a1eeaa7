#pragma once
// One dish of the kitchen's cookbook: its icon, name and time, greyed while the cooking
// bench is below the dish's level.
#include "screens/frame/list_row.h"

class ItemTemplate;
class UIKitchenPanel;

class CookBookClone : public ListRow {
 public:
  void Init(const ItemTemplate& config, UIKitchenPanel* panel);
  // What a tap on the row does.
  void Press();

  const ItemTemplate* config = nullptr;
  bool isUnlock = false;

 private:
  UIKitchenPanel* panel_ = nullptr;
};
