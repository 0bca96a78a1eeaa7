#pragma once
// The map's walking paths, as scene markers: the leg every visitor takes from the temple
// to the end of the street, the path from the temple door to each room, and each room's
// play points. Every getter hands out a new list of world positions.
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

// A marker whose world position is a point of a path.
class WayPointUnit : public engine::Component {};

// A path: its points in order.
class Way : public engine::Component {
 public:
  std::vector<engine::Handle<WayPointUnit>> Points;

  std::vector<engine::Vector3> Positions() const;
  void Configure(const engine::Params& params) override;
};

class WayPointManager : public engine::Component {
 public:
  std::vector<engine::Handle<WayPointUnit>> CommonEnd;
  // Entry i: from the temple door to scene room i.
  std::vector<engine::Handle<Way>> DoorToRoom;
  // Entry i: the play points of scene room i + 1.
  std::vector<engine::Handle<Way>> DoorToPoint;

  std::vector<engine::Vector3> GetWay_Door2Room(int roomId) const;
  std::vector<engine::Vector3> GetCustomEnterRoomAndBackPath(int roomId, bool isReverse) const;
  // The room's path walked back, without its point at the temple door, then the common leg.
  std::vector<engine::Vector3> GetWay_Room2End(int roomId) const;
  // The room's play point.
  std::vector<engine::Vector3> GetWay_InRoomToPoint(int roomId, int pointId) const;
  // The room's door marker.
  std::vector<engine::Vector3> GetWay_InRoomToDoor(int roomId) const;

  void Configure(const engine::Params& params) override;

 private:
  // Positions of the way at `index` of the list; empty (logged) for no such way.
  std::vector<engine::Vector3> WayAt(const std::vector<engine::Handle<Way>>& ways, int index, const char* what) const;
};
