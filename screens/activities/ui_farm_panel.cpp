#include "screens/activities/ui_farm_panel.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "screens/hud/hud_anchor.h"
#include "simulation/activities/farm/farm_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

void UIFarmPanel::HideShouzhi() {
  isHideShouzhi = true;
  data().IsFromTask = false;
}

void UIFarmPanel::LateUpdate() {
  engine::GameObject* hand = FindControl("Offset/shouzhi");
  if (!hand) return;
  const bool shown = data().IsFromTask && !isHideShouzhi;
  if (hand->activeSelf() != shown) hand->SetActive(shown);
  if (!shown) return;
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* environment = map ? map->MyEnvironment.get() : nullptr;
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  engine::Camera* camera = cameras ? cameras->RoomCamera(FarmManager::RoomId) : nullptr;
  engine::GameObject* ctr = environment ? environment->FindGoByRoomidAndEquipmentId(FarmManager::RoomId, "Ctr") : nullptr;
  engine::GameObject* huds = ctr ? ctr->Find("Hud") : nullptr;
  engine::GameObject* first = huds ? huds->GetChild(0) : nullptr;
  if (!camera || !first) return;
  hand->transform().setPosition(HudAnchor::InterfacePoint(first->transform(), camera));
}
