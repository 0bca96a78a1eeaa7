/*
 * Runs the placement of one room piece: the bar follows the piece and shows a ring until TouchTime
 * reaches TouchNeedTime, then its buttons. The piece is the target in the panel's data, and its
 * DragGameobject does the actual work. Quit, confirm and store close the bar and pass the choice
 * on to it, while turning leaves the bar open. Other screens learn of the bar through
 * onOpenRoomEdit, sent with true on opening and false on closing. PlaceNewEquipment starts all
 * this for a new device.
 */
#include "screens/temple/ui_room_edit_panel.h"

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/hud/hud_anchor.h"
#include "frame/localization/localization.h"
#include "simulation/figures/drag_gameobject.h"
#include "simulation/figures/game_board.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "ui_paths/UIRoomEditPanel.h"

namespace {

constexpr int kBed = 1;

// The slot a piece's object name stands for, when it is a slot of the room.
EquipmentData* SlotOfName(int roomId, const std::string& name) {
  std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(roomId);
  int slot = -1;
  try {
    // stoi stops at the first character that is no digit, so "3a" would read as 3; comparing used
    // with the length refuses it. A name without a number, or with one too large for an int,
    // throws and leaves slot at -1.
    size_t used = 0;
    slot = std::stoi(name, &used);
    if (used != name.size()) slot = -1;
  } catch (const std::exception&) {
  }
  // Slot n is element n, and element 0 is never handed out: a list of 6 elements has the slots 1
  // to 5.
  if (!slots || slot < 1 || slot >= static_cast<int>(slots->size())) {
    Debuger::LogError("the piece \"" + name + "\" is no slot of room " + std::to_string(roomId));
    return nullptr;
  }
  return &(*slots)[static_cast<size_t>(slot)];
}

}  // namespace

void UIRoomEditPanel::OnSetup() {
  if (auto* quit = Control<engine::Button>(ui_paths::UIRoomEditPanel::Offset::Btns::BtnQuit)) quit->onClick.AddListener([this] { Quit(); });
  if (auto* ok = Control<engine::Button>(ui_paths::UIRoomEditPanel::Offset::Btns::BtnOK)) ok->onClick.AddListener([this] { Confirm(); });
  if (auto* store = Control<engine::Button>(ui_paths::UIRoomEditPanel::Offset::Btns::BtnReturn)) store->onClick.AddListener([this] { BackToStore(); });
  if (auto* rotate = Control<engine::Button>(ui_paths::UIRoomEditPanel::Offset::Btns::BtnRotate)) rotate->onClick.AddListener([this] {
      if (DragGameobject* piece = Piece()) piece->EditRotate();
    });
}

void UIRoomEditPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  if (engine::GameObject* quit = FindControl(ui_paths::UIRoomEditPanel::Offset::Btns::BtnQuit)) quit->SetActive(!data().IsNewEquipment);
  // Called once by hand, so the bar already stands at its piece with the right parts showing when
  // it opens.
  Update();
  EventMgr::Notify(EventUtil::onOpenRoomEdit, true);
}

void UIRoomEditPanel::OnClose() {
  GlobalManager& global = GlobalManager::instance();
  // Cleared so that the hold just used does not count towards the next one.
  global.TouchTime = 0;
  GameMap* map = global.GameMap();
  const int room = global.BeInRoomNow;
  if (map && room >= 0 && room < static_cast<int>(map->Boards.size()))
    if (GameBoard* board = map->Boards[static_cast<size_t>(room)].get()) board->ClearAllColor();
  EventMgr::Notify(EventUtil::onOpenRoomEdit, false);
}

void UIRoomEditPanel::Update() {
  const GlobalManager& global = GlobalManager::instance();
  const bool pressed = global.TouchTime >= global.TouchNeedTime;
  if (engine::GameObject* buttons = FindControl(ui_paths::UIRoomEditPanel::Offset::Btns)) buttons->SetActive(pressed);
  if (engine::GameObject* ring = FindControl(ui_paths::UIRoomEditPanel::Offset::MySlider)) ring->SetActive(!pressed);
  // The ring shows the share of the hold that is done: 0.5 of a needed 2 fills a quarter. The
  // check keeps a needed time of zero out of the division.
  if (!pressed)
    if (auto* fill = Control<engine::Image>(ui_paths::UIRoomEditPanel::Offset::MySlider::ScheduleSlider))
      fill->setFillAmount(global.TouchNeedTime > 0 ? global.TouchTime / global.TouchNeedTime : 1);
  const engine::GameObject* target = data().Target.get();
  engine::GameObject* anchor = FindControl(ui_paths::UIRoomEditPanel::Offset);
  if (target && anchor) anchor->transform().setPosition(HudAnchor::InterfacePoint(target->transform(), data().Camera.get()));
}

DragGameobject* UIRoomEditPanel::Piece() {
  engine::GameObject* target = data().Target.get();
  return target ? target->GetComponent<DragGameobject>() : nullptr;
}

void UIRoomEditPanel::Quit() {
  // Fetched before Close, because Piece reads the target from this panel's data.
  DragGameobject* piece = Piece();
  Close();
  if (piece) piece->EditQuit();
}

void UIRoomEditPanel::Confirm() {
  DragGameobject* piece = Piece();
  // Where the piece does not fit, the bar stays open and nothing is confirmed.
  if (!piece || !piece->CheckViability()) return;
  Close();
  piece->EditOK();
}

void UIRoomEditPanel::BackToStore() {
  const engine::GameObject* target = data().Target.get();
  const int room = data().RoomId;
  // The piece's object name is its slot number; any other name ends here with the bar still open.
  EquipmentData* slot = target ? SlotOfName(room, target->name()) : nullptr;
  if (!slot) return;
  // A bed cannot go back to the store: the player gets a tip and the placement goes on.
  if (slot->primaryId == kBed) {
    UITipsPanel::Say(Localization::Get("5082"));
    return;
  }
  // Changed before EditReturn and the notice, so that both find the slot already updated.
  slot->curSecondaryId = 0;
  DragGameobject* piece = Piece();
  Close();
  if (piece) piece->EditReturn();
  EventMgr::Notify(EventUtil::onEquipmentsChange, room);
}

void PlaceNewEquipment(engine::GameObject& model, EquipmentData& slot, int roomId) {
  auto* piece = model.GetComponent<DragGameobject>();
  GameBoard* board = piece ? piece->Board() : nullptr;
  if (!board) {
    Debuger::LogError("the new piece \"" + model.name() + "\" of room " + std::to_string(roomId) + " has no board to stand on");
    return;
  }
  // The tile is stored in the slot before the bar opens, and the colouring at the end starts from
  // the same tile.
  slot.tileIndex = board->GetWorkableIndex(piece->XLength(), piece->YLength());
  auto data = std::make_shared<UIRoomEditPanelData>();
  data->Target = model.handle();
  data->Camera = piece->myCamera;
  data->IsNewEquipment = true;
  data->RoomId = roomId;
  PanelManager::instance().Open<UIRoomEditPanel>(0, std::move(data));
  piece->FlushGameTileColor(slot.tileIndex);
}
