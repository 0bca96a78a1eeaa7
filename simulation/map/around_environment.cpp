#include "simulation/map/around_environment.h"

#include "engine/game_object.h"

engine::GameObject* AroundEnvironment::FindGoByRoomidAndEquipmentId(int roomId, const std::string& equipmentId) const {
  const auto it = EquipmentTrs.find(roomId);
  const engine::GameObject* parent = it == EquipmentTrs.end() ? nullptr : it->second.get();
  if (parent == nullptr) return nullptr;
  engine::GameObject* found = nullptr;
  for (const auto& child : parent->children()) {
    if (child->name() == equipmentId) found = child.get();
  }
  return found;
}
