#pragma once
// The farm's screen while the player looks at the farm; entered from a task, a hand
// points at the first field until a field is tapped.
#include "screens/activities/room_view_screen.h"
#include "screens/activities/ui_farm_panel_data.h"

class UIFarmPanel : public RoomViewScreen<UIFarmPanelData> {
 public:
  void HideShouzhi();
  void LateUpdate() override;

 protected:
  const Controls& Paths() const override;

 private:
  bool isHideShouzhi = false;
};
