/*
 * Answers two questions about a scene room by its id: how many device slots it has, and which list
 * of the save store holds its devices.
 */
#include "frame/save/room_equipment.h"

#include "frame/save/user_data_manager.h"

int RoomEquipmentSlotCount(int roomId) {
  switch (roomId) {
    case 2: return 13;
    case 3: return 13;
    case 4: return 10;
    case 5: return 17;
    case 6: return 15;
    case 7: return 11;
    case 8: return 15;
    case 9: return 11;
    case 10: return 15;
    case 11: return 10;
    case 12: return 8;
    case 13: return 14;
    default: return 15;
  }
}

std::vector<EquipmentData>* RoomEquipment(int roomId) {
  UserDataManager& store = UserDataManager::instance();
  switch (roomId) {
// Pastes the room number into the accessor's name, so room 7 becomes `case 7: return
// &store.EqDatas_room7();`.
#define TEMPLE_ROOM_CASE(R) \
  case R: return &store.EqDatas_room##R();
    TEMPLE_EQUIPMENT_ROOMS(TEMPLE_ROOM_CASE)
#undef TEMPLE_ROOM_CASE
    default: return nullptr;
  }
}
