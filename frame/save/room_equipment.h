#pragma once
// The save record's equipment lists by scene room, and the number of device slots each
// room has: what the income sums, the default lists and the map's services all read.
#include <vector>

class EquipmentData;

// The device slots of a scene room: 15 for a room without a count of its own.
int RoomEquipmentSlotCount(int roomId);
// The save record's device list of a scene room (rooms 1, 2, 3, 4, 5, 7, 9, 11, 12 and
// 13), entry 0 a placeholder; none for every other id.
std::vector<EquipmentData>* RoomEquipment(int roomId);
