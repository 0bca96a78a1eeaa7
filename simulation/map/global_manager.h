#pragma once
// The map's services shared by the whole simulation and the screens: the map object, the
// device lists and slot counts of the rooms, a monk's bed bonus, the visitor kinds the
// player has unlocked, the camera move onto a map object, and the run-time flags of the
// room views, the camera and the furniture placement (none of it saved).
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "frame/singletons/base_singleton.h"

namespace engine {
class Camera;
class Transform;
class GameObject;
}  // namespace engine
class EquipmentData;
class GameMap;

class GlobalManager : public BaseSingleton<GlobalManager> {
 public:
  // Scene room id of the room view shown; 0 while the map is shown.
  int BeInRoomNow = 0;
  // A piece of furniture is being dragged: the camera does not pan.
  bool IsMouseDrag_RoomEdit = false;
  // The furniture long-press timer and the press it needs, in seconds.
  float TouchTime = 0;
  float TouchNeedTime = 0.5f;
  // A visitor lies on the bed of guest room 2 or 3.
  bool isRoom2BedIsWorking = false;
  bool isRoom3BedIsWorking = false;
  // The cached map; GameMap() looks it up again once it is gone.
  engine::Handle<::GameMap> mGamemap;

  // The map component: the cached one, else the one on the scene object named "GameMap".
  ::GameMap* GameMap();

  // The device slots of a scene room: 15 for a room without a count of its own.
  int GetRoomEqNumById(int roomId) const;
  // The save record's device list of a scene room (rooms 1, 2, 3, 4, 5, 7, 9, 11, 12 and
  // 13), entry 0 a placeholder; none for every other id.
  std::vector<EquipmentData>* GetRoomDataById(int roomId) const;
  // The rest reduction in percent of the monk's own bed: monks 1 to 10 sleep in room 4,
  // retainers 11 to 18 in room 12, slot = the number within the room. 0, logged, for a
  // number outside 1 to 18 or a bed not bought.
  int GetMonkBuffValue(int monkId) const;
  // Whether the visitor kind is among the save record's unlocked kinds.
  bool IsUnLock_Customer(const std::string& key) const;
  // One unlocked visitor kind, drawn uniformly.
  std::string GetRandomCustomeId() const;
  // Whether a visitor lies on the bed of guest room 2 or 3; false for any other room.
  bool GetIsRoomBedWorkingById(int roomId) const;
  // Collects every coin pickup of the area lying on the map: their sum is added to the
  // coins (with the coin sound) when asked and shown rising over `transform`. True when
  // anything was collected.
  bool PickupMoney(int MyAreaId, engine::Transform* transform, bool isAddCoin);

  // Glides the main camera in 0.5 s so that the object comes into view (its point on the
  // camera's plane plus the offset, kept within the camera's pan range) and zooms to the
  // size (kept within its zoom range). Nothing for no object.
  void LootAtTheModel(engine::GameObject* go, engine::Vector3 offset, float orthographicSize);
  // The same with a given camera in its rig's local space; `callBack` runs when the glide ends.
  void LootAtTheModel(engine::GameObject* go, engine::Vector3 offset, float orthographicSize, engine::Camera* camera,
                      std::function<void()> callBack);

 private:
  void Glide(engine::GameObject& cameraObject, const engine::GameObject& go, engine::Vector3 offset,
             float orthographicSize, bool local, std::function<void()> callBack);
};
