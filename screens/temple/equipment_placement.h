#pragma once
// Where a bought or stored guest-room device goes on the room's tile board. The placement
// bar fills Start when it exists; until then a new device keeps the tile it was given.
#include <functional>

namespace engine {
class GameObject;
}
class EquipmentData;

struct EquipmentPlacement {
  // The device's model, its slot record and the room; the bar opens over the room's view.
  static inline std::function<void(engine::GameObject& model, EquipmentData& slot, int roomId)> Start;
};
