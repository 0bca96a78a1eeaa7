#pragma once
// The simulation's shared access point, first version: the game scene's map object and
// the number of device slots of each room. The income sums, room data lookups and
// pickups come with the map subsystem.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"

class EquipmentData;
class GameMap;

class GlobalManager : public BaseSingleton<GlobalManager> {
 public:
  // Set by the map component when it wakes; none once it is destroyed.
  engine::Handle<::GameMap> GameMap;

  // The device slots of a scene room: 15 for a room without a count of its own.
  int GetRoomEqNumById(int roomId) const;
  // The save record's device list of a scene room (rooms 1, 2, 3, 4, 5, 7, 9, 11, 12 and
  // 13), entry 0 a placeholder; none for every other id.
  std::vector<EquipmentData>* GetRoomDataById(int roomId) const;
  // Whether the visitor kind is among the save record's unlocked kinds.
  bool IsUnLock_Customer(const std::string& key) const;
};
