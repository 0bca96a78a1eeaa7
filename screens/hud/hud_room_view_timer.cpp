/*
 * Draws the timers of fields and workbenches with one shared routine. The derived classes supply
 * the room, the refresh event, the record's work and the panel a tap opens. FlushPanel switches
 * the widget on or off by whether work is under way, and LateUpdate places it and picks the time
 * or the ready mark.
 */
#include "screens/hud/hud_room_view_timer.h"

#include <memory>

#include "engine/game_object.h"
#include "frame/events/event_util.h"
#include "frame/save/activity_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/activities/ui_ad_get_farm_reward_panel.h"
#include "screens/activities/ui_ad_get_studio_reward_panel.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/hud/hud_anchor.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

// Numbers count from 1 and serve directly as indexes, so entry 0 is never read: a list of 5
// records answers to 1 through 4. Any other number gives no work.
template <class Record>
std::optional<HudRoomViewTimer::Work> WorkOf(const std::vector<Record>& records, int id) {
  if (id < 1 || id >= static_cast<int>(records.size())) return std::nullopt;
  const Record& record = records[static_cast<size_t>(id)];
  return HudRoomViewTimer::Work{record.isDoing, record.curCountdown};
}

// Before there is a map or a camera manager this gives null, which InterfacePoint answers with the
// hidden point.
engine::Camera* RoomCamera(int roomId) {
  GameMap* map = GlobalManager::instance().GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  return cameras ? cameras->RoomCamera(roomId) : nullptr;
}

}  // namespace

void HudRoomViewTimer::FlushPanel() {
  const std::optional<Work> work = ReadWork();
  // A missing record and an idle one are treated alike here: both switch the widget off.
  gameObject().SetActive(work && work->doing);
}

void HudRoomViewTimer::LateUpdate() {
  // This comes before the work is read, so work that ends while the player is elsewhere is noticed
  // once the room is in view again.
  if (GlobalManager::instance().BeInRoomNow != RoomId()) {
    transform().setPosition(HudAnchor::kHidden);
    return;
  }
  StandAtAnchor(RoomCamera(RoomId()));
  const std::optional<Work> work = ReadWork();
  if (!work) return;
  // Once switched off, the widget depends on FlushPanel, called by the refresh event or a new
  // Init, to appear again.
  if (!work->doing) {
    gameObject().SetActive(false);
    return;
  }
  // The two parts exclude each other: a countdown of 12 shows the time, and 0 or less shows the
  // ready mark.
  Show(doing, work->countdown > 0);
  Show(ok, work->countdown <= 0);
  if (work->countdown > 0) ShowTime("", work->countdown);
}

int HudFarm::RoomId() const { return 6; }
int HudFarm::RefreshEvent() const { return EventUtil::onFlushFarmHud; }
std::optional<HudRoomViewTimer::Work> HudFarm::ReadWork() const {
  return WorkOf(UserDataManager::instance().FarmFieldDatas(), id_);
}
// The panel gets the field's number, not the record, and looks after the rest itself.
void HudFarm::OnTap() {
  auto data = std::make_shared<UIADGetFarmRewardPanelData>();
  data->FarmId = id_;
  PanelManager::instance().Open<UIADGetFarmRewardPanel>(PanelLayer::Common, std::move(data), false);
}

int HudWorkbench::RoomId() const { return 8; }
int HudWorkbench::RefreshEvent() const { return EventUtil::onFlushWorkbenchHud; }
std::optional<HudRoomViewTimer::Work> HudWorkbench::ReadWork() const {
  return WorkOf(UserDataManager::instance().WorkbenchDatas(), id_);
}
void HudWorkbench::OnTap() {
  auto data = std::make_shared<UIADGetStudioRewardPanelData>();
  data->WorkbenchId = id_;
  PanelManager::instance().Open<UIADGetStudioRewardPanel>(PanelLayer::Common, std::move(data), false);
}
