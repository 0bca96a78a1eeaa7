#pragma once
// What the map hands the farm screen when it opens the farm's room view.
#include "screens/frame/panel_data.h"

class UIFarmPanelData : public PanelData {
 public:
  // Opened by a task's go-to button rather than by a tap on the farm.
  bool IsFromTask = false;
};
