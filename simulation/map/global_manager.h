#pragma once
// The simulation's shared access point, first version: the game scene's map object and
// the number of device slots of each room. The income sums, room data lookups and
// pickups come with the map subsystem.
#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

class GameMap;

class GlobalManager : public BaseSingleton<GlobalManager> {
 public:
  // Set by the map component when it wakes; none once it is destroyed.
  engine::Handle<::GameMap> GameMap;

  // The device slots of a scene room: 15 for a room without a count of its own.
  int GetRoomEqNumById(int roomId) const;
};
