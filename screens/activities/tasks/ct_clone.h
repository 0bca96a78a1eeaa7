#pragma once
// A row of the task screen's visitor tab: an accepted visitor task, the item it asks for
// with what the bag holds of it, and the button that opens the hand-in (or a look at it).
#include <string>

#include "screens/frame/list_row.h"

class Panel;

class CTClone : public ListRow {
 public:
  void Init(const std::string& customerId, int lv, Panel* panel);
  const std::string& CustomerId() const { return customerId_; }

 private:
  std::string customerId_;
};
