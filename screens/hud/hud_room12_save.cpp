/*
 * Shows the rescue's state by reading the saved countdown each frame, with no refresh event. Init
 * keeps the anchor and wires the buttons; Update first decides whether the widget can be seen at
 * all, then places it through room 12's own camera and switches between the running and the ended
 * part.
 */
#include "screens/hud/hud_room12_save.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "frame/common/game_common.h"
#include "frame/save/user_data_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/hud/hud_anchor.h"
#include "screens/monks/retainer_rescue.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "ui_paths/HudRoom12Save.h"

using namespace activity_parts;
using namespace controls;

void HudRoom12Save::Configure(const engine::Params& params) { offset_ = params.vector3("m_offset", offset_); }

void HudRoom12Save::Init(engine::Transform* trs, int) {
  followTrs_ = trs ? trs->gameObject().handle() : engine::Handle<engine::GameObject>{};
  OnTap(&gameObject(), ui_paths::HudRoom12Save::btn_ad, [] {});
  OnTap(&gameObject(), ui_paths::HudRoom12Save::ok::btn_ok, [] { RetainerRescue::Claim(); });
}

void HudRoom12Save::Update() {
  const float cd = UserDataManager::instance().Room12_saveCD();
  GameMap* map = GlobalManager::instance().GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  const engine::GameObject* anchor = followTrs_.get();
  // A countdown of -1 or less means there is no rescue to show. At 90 the time left is shown, at
  // exactly 0 the claim button.
  if (GlobalManager::instance().BeInRoomNow != kRoom || cd <= -1 || !anchor || !cameras) {
    // The widget is moved away, not switched off, since this same per-frame check has to bring it
    // back.
    transform().setPosition(HudAnchor::kHidden);
    return;
  }
  transform().setPosition(HudAnchor::InterfacePoint(anchor->transform(), cameras->RoomCamera(kRoom), offset_));
  engine::GameObject* root = &gameObject();
  Show(root, ui_paths::HudRoom12Save::doing, cd > 0);
  Show(root, ui_paths::HudRoom12Save::ok, cd == 0);
  if (cd > 0) SetText(root, ui_paths::HudRoom12Save::doing::text_time, GameCommon::TransTimeSecondIntToString(cd, true));
}
