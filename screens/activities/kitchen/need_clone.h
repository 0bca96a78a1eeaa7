#pragma once
// One ingredient of the chosen dish: held against needed, red while short.
#include <string>

#include "screens/frame/list_row.h"

class UIKitchenPanel;

class NeedClone : public ListRow {
 public:
  // True when the bag holds at least `num`.
  bool Init(const std::string& itemId, int num, UIKitchenPanel* panel);
};
