// The coins the bought equipment earns: per visit, per minute and as dropped pickups.
#include <string>

#include "frame/currency/coin_manager.h"
#include "frame/currency/coin_text.h"
#include "frame/frame_hooks.h"
#include "frame/save/equipment_data.h"
#include "frame/save/room_equipment.h"
#include "tables/equipment_template.h"
#include "tables/equipment_type.h"

namespace {

int KeyAsInt(const std::string& key) { return AmountToInt(key); }

}  // namespace

// The level-1 row decides the type for the whole slot, however many levels are bought.
int CoinManager::EquipmentKind(int roomId, const EquipmentData& entry) {
  if (entry.unlockSecondaryNum < 1) return 0;
  const EquipmentTemplate* first = EquipmentTemplate::Tem(entry.GetConfigKey(roomId, 1));
  return first ? first->type : 0;
}

// Levels add up rather than replace each other: with values 10, 15 and 20 and three levels bought,
// the slot is worth 45. A missing row above level 1 is skipped and the later levels still count.
float CoinManager::EquipmentWorth(int roomId, const EquipmentData& entry) {
  if (EquipmentKind(roomId, entry) == 0) return 0;
  float worth = 0;
  for (int level = 1; level <= entry.unlockSecondaryNum; ++level) {
    if (const EquipmentTemplate* row = EquipmentTemplate::Tem(entry.GetConfigKey(roomId, level))) {
      worth += static_cast<float>(row->value);
    }
  }
  return worth;
}

// Sums the worth of the slots of one type; a room without equipment data earns 0.
float CoinManager::RoomIncome(int roomId, int equipmentType) const {
  const std::vector<EquipmentData>* slots = RoomEquipment(roomId);
  if (slots == nullptr) return 0;
  float income = 0;
  for (const EquipmentData& entry : *slots) {
    if (EquipmentKind(roomId, entry) == equipmentType) income += EquipmentWorth(roomId, entry);
  }
  return income;
}

float CoinManager::GetGainByRoomId(int roomId) const {
  return RoomIncome(roomId, static_cast<int>(EquipmentType::machine));
}

// Only computes the sum; crediting it to the player is left to the caller.
float CoinManager::GetAutoAddCoinNumAllRoom() const {
  float income = 0;
  for (int roomId = 1; roomId <= 5; ++roomId) income += RoomIncome(roomId, static_cast<int>(EquipmentType::selfServiceMachine));
  return income;
}

void CoinManager::OutputCoinEquipAllRoom() const {
  for (int roomId = 1; roomId <= 11; ++roomId) {
    const std::vector<EquipmentData>* slots = RoomEquipment(roomId);
    if (slots == nullptr) continue;
    for (const EquipmentData& entry : *slots) {
      if (EquipmentKind(roomId, entry) != static_cast<int>(EquipmentType::decorate)) continue;
      // A worth that has no text form drops nothing, and the loop goes on with the next slot.
      const std::optional<std::string> gain = FloatCoinText(EquipmentWorth(roomId, entry));
      if (!gain) continue;
      // The pickup carries the worth of all bought levels together, while the last argument comes
      // from the key of the highest bought level. No coins are credited here.
      FrameHooks::DropEquipmentCoin(roomId, entry.primaryId, BigDecimal(*gain),
                                    KeyAsInt(entry.GetConfigKey(roomId, entry.unlockSecondaryNum)));
    }
  }
}
