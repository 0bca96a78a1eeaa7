#pragma once
// The story the dialogue tells: its key in the story table.
#include <string>

#include "screens/frame/panel_data.h"

class UIPlotPanelData : public PanelData {
 public:
  std::string configKey;
};
