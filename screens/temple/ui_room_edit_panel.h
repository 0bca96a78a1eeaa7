#pragma once
// The placement bar of a guest-room piece: it follows the piece, fills a ring while the
// finger is held, and then offers quit, confirm, back to the store and turn. While it is
// open the room screen hides its shop and return buttons.
#include "engine/handle.h"
#include "screens/frame/panel.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class DragGameobject;

class UIRoomEditPanelData : public PanelData {
 public:
  engine::Handle<engine::GameObject> Target;
  engine::Handle<engine::Camera> Camera;
  // A piece from the shop: it has no earlier place to go back to.
  bool IsNewEquipment = false;
  int RoomId = 0;
};

class UIRoomEditPanel : public PanelOf<UIRoomEditPanelData> {
 public:
  void Update() override;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  DragGameobject* Piece();
  void Quit();
  void Confirm();
  void BackToStore();
};

// Opens the bar for a device just bought or taken from the store: it stands on the first
// free place of its room's board and can be dragged at once.
void PlaceNewEquipment(engine::GameObject& model, class EquipmentData& slot, int roomId);
