#pragma once
// What the first meeting with a visitor kind hands its popup: the kind's key.
#include <string>

#include "screens/frame/panel_data.h"

class UICustomerNewPanelData : public PanelData {
 public:
  std::string CustomerId;
};
