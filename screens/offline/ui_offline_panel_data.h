#pragma once
// The data of the offline-earnings popup UIOfflinePanel: the coins it offers. The popup
// itself comes with the screens.
#include "screens/framework/panel_data.h"

class UIOfflinePanelData : public PanelData {
 public:
  float money = 0;
};
