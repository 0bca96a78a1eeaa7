#pragma once
// Switches between the map's camera and the room cameras: a room view replaces the map
// and the main screen with the room's camera and its screen, and the return brings both
// back. It keeps GlobalManager::BeInRoomNow up to date.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Camera;
}

class CameraMgr : public engine::Component {
 public:
  engine::Handle<engine::Camera> mMainCamera;
  // By scene room id (entry 0 and rooms without a view stay empty).
  std::vector<engine::Handle<engine::Camera>> mRoomCamera;

  void Configure(const engine::Params& params) override;
  void Start() override;

  // The map camera on, every room camera off.
  void ShowMainSceneCamera();
  // Opens the room's view and screen. A room without a camera is refused with a log and
  // the map stays as it is.
  void TurnToRoom(int roomId, bool isFromTask);
  // Back to the map and the main screen.
  void RoomReturn();

  // The camera of a room's view, or none.
  engine::Camera* RoomCamera(int roomId) const;
};
