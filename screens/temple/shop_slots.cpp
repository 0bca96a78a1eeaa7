/*
 * Looks a slot up by its number in a room's saved list, first lengthening a short list so that the
 * returned pointer lands on an existing record.
 */
#include "screens/temple/shop_slots.h"

#include <vector>

#include "frame/save/equipment_data.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"

EquipmentData* ShopSlots::Slot(int roomId, int slot) {
  GlobalManager& map = GlobalManager::instance();
  std::vector<EquipmentData>* slots = map.GetRoomDataById(roomId);
  const int count = map.GetRoomEqNumById(roomId);
  if (!slots || slot < 1 || slot > count) return nullptr;
  // Index 0 is filled as well, because slots count from 1: a room with 3 slots needs 4 entries.
  while (static_cast<int>(slots->size()) <= count) {
    EquipmentData missing;
    missing.primaryId = static_cast<int>(slots->size());
    // The slot's first level supplies its type: room 2, slot 3 looks up key 20301. Without that
    // row the type keeps its default.
    if (const EquipmentTemplate* first = EquipmentTemplate::Tem(roomId * 10000 + missing.primaryId * 100 + 1))
      missing.type = static_cast<EquipmentType>(first->type);
    slots->push_back(missing);
  }
  return &(*slots)[static_cast<size_t>(slot)];
}
