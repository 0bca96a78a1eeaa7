#pragma once
// What a tap on a duty post hands the duty screens: the post, 1 and 2 the towers, 3 the hall.
#include "screens/frame/panel_data.h"

class UIDutyChooseMonkPanelData : public PanelData {
 public:
  int towerId = 0;
};

class UIDutyEndPanelData : public PanelData {
 public:
  int towerId = 0;
};

// The speed-up offer of a working post. The post is kept by its number and looked up when
// the reward is granted.
class UIADDutyGetRewardPanelData : public PanelData {
 public:
  int towerId = 0;
};
