#include "simulation/map/global_manager.h"

#include <algorithm>

#include "frame/save/room_equipment.h"
#include "frame/save/user_data_manager.h"

int GlobalManager::GetRoomEqNumById(int roomId) const { return RoomEquipmentSlotCount(roomId); }

std::vector<EquipmentData>* GlobalManager::GetRoomDataById(int roomId) const { return RoomEquipment(roomId); }

bool GlobalManager::IsUnLock_Customer(const std::string& key) const {
  const std::vector<std::string>& unlocked = UserDataManager::instance().UnlockCustomers();
  return std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
}
