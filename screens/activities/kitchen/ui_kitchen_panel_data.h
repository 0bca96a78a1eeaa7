#pragma once
// What the kitchen's screens are opened with; the kitchen's taps open them by class name.
#include "screens/frame/panel_data.h"

class UIKitchenPanelData : public PanelData {};
class UIKitchenAddSitePanelData : public PanelData {};

class UIMonkEatPanelData : public PanelData {
 public:
  int deskId = 0;  // 0 to 3
};
