#pragma once
// The save record's device slots as the shop reads them. A room's list may be shorter
// than its slot count (older saves kept it so); the missing slots are added as slots
// with nothing bought before anything reads them, and every slot number is checked.
class EquipmentData;

struct ShopSlots {
  // Slot `slot` (1 up) of the room's list, or none for a room without one or a slot
  // number beyond the room's count.
  static EquipmentData* Slot(int roomId, int slot);
};
