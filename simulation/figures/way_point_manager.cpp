/*
 * Turns the scene's markers into lists of world positions. Paths and play points are looked up
 * through WayAt, which logs a missing way, and the ways in and out of a room come from one
 * DoorToRoom entry read forwards or backwards. Nothing is cached, so a marker that has moved
 * counts from the next call on, and a caller must be ready for an empty list.
 */
#include "simulation/figures/way_point_manager.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/params.h"
#include "frame/debug/debuger.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room_with_play.h"

// A handle whose marker is gone is left out, so the list can be shorter than Points.
std::vector<engine::Vector3> Way::Positions() const {
  std::vector<engine::Vector3> positions;
  for (const auto& point : Points)
    if (const WayPointUnit* unit = point.get()) positions.push_back(unit->transform().position());
  return positions;
}

void Way::Configure(const engine::Params& params) { params.references("Points", Points); }

void WayPointManager::Configure(const engine::Params& params) {
  params.references("CommonEnd", CommonEnd);
  params.references("DoorToRoom", DoorToRoom);
  params.references("DoorToPoint", DoorToPoint);
}

std::vector<engine::Vector3> WayPointManager::WayAt(const std::vector<engine::Handle<Way>>& ways, int index,
                                                    const char* what) const {
  // An index out of range and an entry whose way is gone are treated alike.
  const Way* way = index >= 0 && index < static_cast<int>(ways.size()) ? ways[static_cast<size_t>(index)].get() : nullptr;
  if (!way) {
    Debuger::LogError(std::string("WayPointManager: no ") + what + " " + std::to_string(index));
    return {};
  }
  return way->Positions();
}

std::vector<engine::Vector3> WayPointManager::GetWay_Door2Room(int roomId) const {
  return GetCustomEnterRoomAndBackPath(roomId, false);
}

std::vector<engine::Vector3> WayPointManager::GetCustomEnterRoomAndBackPath(int roomId, bool isReverse) const {
  std::vector<engine::Vector3> path = WayAt(DoorToRoom, roomId, "path to room");
  if (isReverse) std::reverse(path.begin(), path.end());
  return path;
}

std::vector<engine::Vector3> WayPointManager::GetWay_Room2End(int roomId) const {
  std::vector<engine::Vector3> path = GetCustomEnterRoomAndBackPath(roomId, true);
  // After the reversal the temple door is last: A, B, C comes back as C, B. The check is needed
  // because pop_back on an empty vector is undefined; a room without a path gets the common leg
  // alone.
  if (!path.empty()) path.pop_back();
  for (const auto& point : CommonEnd)
    if (const WayPointUnit* unit = point.get()) path.push_back(unit->transform().position());
  return path;
}

std::vector<engine::Vector3> WayPointManager::GetWay_InRoomToPoint(int roomId, int pointId) const {
  // The two lists are offset by one: room 5 reads entry 4 here but entry 5 of DoorToRoom.
  const std::vector<engine::Vector3> points = WayAt(DoorToPoint, roomId - 1, "play points of room index");
  if (pointId < 0 || pointId >= static_cast<int>(points.size())) {
    Debuger::LogError("WayPointManager: room " + std::to_string(roomId) + " has no play point " + std::to_string(pointId));
    return {};
  }
  return {points[static_cast<size_t>(pointId)]};
}

std::vector<engine::Vector3> WayPointManager::GetWay_InRoomToDoor(int roomId) const {
  ::GameMap* map = GlobalManager::instance().GameMap();
  const RoomWithPlay* room = map ? map->GetRoomById(roomId) : nullptr;
  const engine::GameObject* door = room ? room->DoorTrs.get() : nullptr;
  if (!door) {
    Debuger::LogError("WayPointManager: room " + std::to_string(roomId) + " has no door marker");
    return {};
  }
  return {door->transform().position()};
}
