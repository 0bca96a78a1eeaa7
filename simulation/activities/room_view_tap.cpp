/*
 * Turns this frame's tap in a room's view into the number that the hit object is named by. The tap
 * and the shown room are checked before the camera is looked up and a ray is cast; a failed step
 * ends with no value.
 */
#include "simulation/activities/room_view_tap.h"

#include <charconv>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/physics.h"
#include "frame/debug/debuger.h"
#include "frame/save/user_data_manager.h"
#include "simulation/game_ui.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/tap_point.h"

std::optional<int> RoomViewTap(int roomId, int layer, int highest) {
  const std::optional<engine::Vector2> point = TapPoint();
  if (!point || GameUi::Current().IsHitUI() || UserDataManager::IsDragCamera) return std::nullopt;
  GlobalManager& global = GlobalManager::instance();
  if (global.BeInRoomNow != roomId) return std::nullopt;
  GameMap* map = global.GameMap();
  CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr;
  engine::Camera* camera = cameras ? cameras->RoomCamera(roomId) : nullptr;
  if (!camera) return std::nullopt;
  // The layer is an index and the raycast takes a bit mask: layer 9 becomes 512.
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(*point), 1000, 1 << layer);
  if (!hit) return std::nullopt;
  const std::string& name = hit->gameObject().name();
  int number = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // from_chars stops quietly at the first character that is no digit, so "3a" would pass as 3
  // without the test of end.
  if (ec != std::errc() || end != name.data() + name.size() || number < 1 || number > highest) {
    Debuger::LogError("room " + std::to_string(roomId) + " has a tap area named \"" + name + "\", not 1 to " +
                      std::to_string(highest));
    return std::nullopt;
  }
  return number;
}
