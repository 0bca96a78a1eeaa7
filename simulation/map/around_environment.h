#pragma once
// The temple's surroundings, first version: the equipment objects of each room, found by
// name. The rooms, HUD anchors and activity managers it sets up, and the filling of
// EquipmentTrs from the scene, come with the map itself.
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class GameObject;
}

class AroundEnvironment : public engine::Component {
 public:
  // The parent of each scene room's equipment objects.
  std::map<int, engine::Handle<engine::GameObject>> EquipmentTrs;

  // Among the children of the room's equipment parent, the last one named equipmentId
  // (a slot, field or bench number, or a control's name); none when there is none.
  engine::GameObject* FindGoByRoomidAndEquipmentId(int roomId, const std::string& equipmentId) const;
};
