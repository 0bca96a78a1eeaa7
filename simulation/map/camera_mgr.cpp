/*
 * Swaps the player's view by switching camera objects on and off. Start shows the map, TurnToRoom
 * leads from there into a room, and RoomReturn leads back. On entry the equipment event goes out
 * first, then the cameras, the screen and BeInRoomNow change, and the refreshes particular to a
 * room come last.
 */
#include "simulation/map/camera_mgr.h"

#include <string>

#include "engine/camera.h"
#include "engine/params.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "simulation/game_ui.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"
#include "simulation/map/room4_mgr.h"

namespace {

constexpr int kBegMap = 10, kFarm = 6, kStudio = 8, kDormitory = 4, kMainHall = 5, kSideCourtyard = 12;

void SetCameraActive(const engine::Handle<engine::Camera>& camera, bool active) {
  if (engine::Camera* c = camera.get()) c->gameObject().SetActive(active);
}

void OpenRoomScreen(int roomId, bool isFromTask) {
  GameUi& ui = GameUi::Current();
  if (roomId == kBegMap) {
    ui.Open(to_open::Beg{});
  } else if (roomId == kFarm) {
    ui.Open(to_open::Farm{isFromTask});
  } else if (roomId == kStudio) {
    ui.Open(to_open::Studio{});
  } else {
    ui.Open(to_open::RoomOne{roomId});
  }
}

}  // namespace

void CameraMgr::Configure(const engine::Params& params) {
  params.reference("mMainCamera", mMainCamera);
  params.references("mRoomCamera", mRoomCamera);
}

void CameraMgr::Start() { ShowMainSceneCamera(); }

engine::Camera* CameraMgr::RoomCamera(int roomId) const {
  // Entry 0 is refused along with negative ids, and the test comes before the cast, which would
  // turn a negative id into a huge index.
  if (roomId <= 0 || roomId >= static_cast<int>(mRoomCamera.size())) return nullptr;
  return mRoomCamera[static_cast<size_t>(roomId)].get();
}

void CameraMgr::ShowMainSceneCamera() {
  SetCameraActive(mMainCamera, true);
  for (const auto& camera : mRoomCamera) SetCameraActive(camera, false);
}

void CameraMgr::TurnToRoom(int roomId, bool isFromTask) {
  engine::Camera* roomCamera = RoomCamera(roomId);
  if (!roomCamera) {
    Debuger::LogError("TurnToRoom: room " + std::to_string(roomId) + " has no camera");
    return;
  }
  if (roomId != kBegMap) EventMgr::Notify(EventUtil::onEquipmentsChange, roomId);
  // Only the map camera is switched off, so the call expects to start from the map: another room's
  // camera that is still on would stay on.
  SetCameraActive(mMainCamera, false);
  roomCamera->gameObject().SetActive(true);
  GameUi::Current().ShowMain(false);
  OpenRoomScreen(roomId, isFromTask);
  // Set before the refreshes below, so that code they run already finds the new room here.
  GlobalManager::instance().BeInRoomNow = roomId;
  GameMap* map = GlobalManager::instance().GameMap();
  if (roomId == kDormitory) {
    if (map && map->MyRoom4.get()) map->MyRoom4.get()->FlushMonks(false);
    EventMgr::Notify(EventUtil::onFlushRoomHud);
  } else if (roomId == kMainHall) {
    EventMgr::Notify(EventUtil::onFlushMuyuState);
  } else if (roomId == kSideCourtyard) {
    if (map && map->MyRoom12.get()) map->MyRoom12.get()->FlushMonks(false);
  }
}

void CameraMgr::RoomReturn() {
  ShowMainSceneCamera();
  GameUi::Current().ShowMain(true);
  // 0 stands for the map itself, as no room view has that id.
  GlobalManager::instance().BeInRoomNow = 0;
}
