/*
 * Keeps a hand on the farm's first field when a task led here: LateUpdate shows, hides and moves
 * it, and HideShouzhi ends the hint.
 */
#include "screens/activities/ui_farm_panel.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "screens/hud/hud_anchor.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/activities/room_view_parts.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "ui_paths/UIFarmPanel.h"

// Either flag alone hides the hand, as LateUpdate wants IsFromTask set and isHideShouzhi clear.
void UIFarmPanel::HideShouzhi() {
  isHideShouzhi = true;
  data().IsFromTask = false;
}

const RoomViewScreenBase::Controls& UIFarmPanel::Paths() const {
  using paths = struct ui_paths::UIFarmPanel::Offset;
  static constexpr Controls controls{paths::BtnClose, paths::Top::Text_CoinNum, paths::Top::Text_StarNum};
  return controls;
}

void UIFarmPanel::LateUpdate() {
  engine::GameObject* hand = FindControl(ui_paths::UIFarmPanel::Offset::shouzhi);
  if (!hand) return;
  const bool shown = data().IsFromTask && !isHideShouzhi;
  if (hand->activeSelf() != shown) hand->SetActive(shown);
  if (!shown) return;
  GameMap* map = GlobalManager::instance().GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  engine::Camera* camera = cameras ? cameras->RoomCamera(FarmManager::RoomId) : nullptr;
  engine::GameObject* first = RoomViewSlot(RoomViewCtr(FarmManager::RoomId), "Hud", 0);
  // Without a camera or slot the hand stays where it was, and the next LateUpdate tries again.
  if (!camera || !first) return;
  hand->transform().setPosition(HudAnchor::InterfacePoint(first->transform(), camera));
}
