#pragma once
// The data of the offline-earnings popup UIOfflinePanel: the coins it offers and the time
// away they were earned in. The popup itself comes with the screens.
#include "screens/frame/panel_data.h"

class UIOfflinePanelData : public PanelData {
 public:
  float money = 0;
  int secondsAway = 0;
};
