#pragma once
// The room screen: a thin overlay over a room's view with the player's coins and incense,
// the way back to the map, the room's shop and, by room, the monks' roster, the kitchen
// and the offer to wake every monk. While a guest-room piece is being placed it hides its
// shop and return buttons.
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
  // The tutorial's coin button over the first coin pickup, as room 1's camera shows it.
  void PlaceGuideMoney();
  void OnRoomEdit(bool open);

  engine::Handle<engine::Text> coin_, star_;
};
