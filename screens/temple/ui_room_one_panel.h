#pragma once
// The room screen: a thin overlay over a room's view with the player's coins and incense
// and the way back to the map.
#include "engine/handle.h"
#include "screens/frame/panel.h"

namespace engine {
class Text;
}

class UIRoomOnePanelData : public PanelData {
 public:
  int roomId = 0;  // scene room 1 to 13
};

class UIRoomOnePanel : public PanelOf<UIRoomOnePanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  void FlushCounts();
  void Return();

  engine::Handle<engine::Text> coin_, star_;
};
