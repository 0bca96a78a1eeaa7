// The save-record lookups of the shared access point.
#include <algorithm>

#include "frame/save/user_data_manager.h"
#include "simulation/map/global_manager.h"

// The macro list expands to one case per equipment room, for example `case 4: return
// &store.EqDatas_room4;`. The pointer leads into the save record itself, so a change made through
// it alters the stored list.
std::vector<EquipmentData>* GlobalManager::GetRoomDataById(int roomId) const {
  UserDataManager& store = UserDataManager::instance();
  switch (roomId) {
#define TEMPLE_ROOM_CASE(R) \
  case R: return &store.EqDatas_room##R();
    TEMPLE_EQUIPMENT_ROOMS(TEMPLE_ROOM_CASE)
#undef TEMPLE_ROOM_CASE
    default: return nullptr;
  }
}

bool GlobalManager::IsUnLock_Customer(const std::string& key) const {
  const std::vector<std::string>& unlocked = UserDataManager::instance().UnlockCustomers();
  return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
}
