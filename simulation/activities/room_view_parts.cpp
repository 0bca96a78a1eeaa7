/*
 * Finds the objects of a room's view and switches their parts on or off. A missing parent gives
 * null, which the other functions accept, so callers can pass results on unchecked.
 */
#include "simulation/activities/room_view_parts.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

engine::GameObject* RoomViewCtr(int roomId) {
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* environment = map ? map->MyEnvironment.get() : nullptr;
  return environment ? environment->FindGoByRoomidAndEquipmentId(roomId, "Ctr") : nullptr;
}

engine::GameObject* RoomViewSlot(engine::GameObject* ctr, const char* group, int index) {
  engine::GameObject* holder = ctr ? ctr->Find(group) : nullptr;
  return holder ? holder->GetChild(index) : nullptr;
}

void ShowRoomViewPart(engine::GameObject* root, std::string_view path, bool shown) {
  if (!root) return;
  engine::GameObject* part = root->Find(path);
  if (!part) {
    engine::Log::Error(root->name() + ": no control \"" + std::string(path) + "\"");
    return;
  }
  // KitchenManager::FlushModel asks for the same state frame after frame; comparing first means
  // SetActive runs only on a change.
  if (part->activeSelf() != shown) part->SetActive(shown);
}
