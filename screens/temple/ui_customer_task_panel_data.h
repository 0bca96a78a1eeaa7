#pragma once
// What the visitor-task panel is opened for: a kind's offer, or handing in its task.
#include <string>

#include "screens/frame/panel_data.h"

class UICustomerTaskPanelData : public PanelData {
 public:
  static constexpr int kOffer = 1;
  static constexpr int kHandIn = 2;
  std::string CustomerId;
  int Type = kOffer;
};
