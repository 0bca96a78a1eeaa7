#pragma once
// The studio's screen while the player looks at the studio.
#include "screens/activities/room_view_screen.h"

class UIStudioPanelData : public PanelData {};

class UIStudioPanel : public RoomViewScreen<UIStudioPanelData> {
 protected:
  const Controls& Paths() const override;
};
