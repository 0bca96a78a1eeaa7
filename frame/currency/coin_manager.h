#pragma once
// The one place where the currencies change: coins (unbounded decimal numbers), stars
// (the player's level, which only grows) and the stored gem count. Every change lives in
// the save record, is announced on the event bus, reported to analytics and, for coins,
// saved at once. It also sums the temple's income from the equipment bought in its rooms
// and applies the star thresholds that unlock visitor kinds and begging spots.
#include <string>
#include <vector>

#include "frame/currency/item_source_type.h"
#include "frame/numbers/big_decimal.h"
#include "frame/singletons/base_singleton.h"

class EquipmentData;

class CoinManager : public BaseSingleton<CoinManager> {
 public:
  // Adds to the coins held and to the lifetime total; isShowTip has no effect.
  void AddCoin(const BigDecimal& coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip);
  void AddCoin(int coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip);
  void AddCoin(const std::string& coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip);
  // An infinite or undefined amount is refused with an error logged.
  void AddCoin(float coin, bool isPlaySound, GetItemSourceType sourceType, bool isShowTip);

  // Coins: the total is at least the price in value; gems: the count is at least the
  // price's whole part; any other kind: false.
  bool IsEnoughToBuy(MontyType moneyType, const BigDecimal& money) const;
  bool IsEnoughToBuy(MontyType moneyType, float money) const;
  // Pays the price when it can be paid; otherwise opens the not-enough toast (coins and
  // gems) and changes nothing.
  bool TryUseMoney(MontyType moneyType, const BigDecimal& money, UseItemSourceType sourceType);
  bool TryUseMoney(MontyType moneyType, float money, UseItemSourceType sourceType);
  // The coins still missing for a price.
  float NumToEnough(float need) const;

  // Coins a visit in the room pays before the visitor kind's bonus.
  float GetGainByRoomId(int roomId) const;
  // Coins the self-service devices of rooms 1 to 5 add every minute.
  float GetAutoAddCoinNumAllRoom() const;
  // Drops a coin pickup at every bought decorating piece of rooms 1 to 11.
  void OutputCoinEquipAllRoom() const;

  // Adds stars (the setter saves), unlocks the visitor kinds and begging spots they reach.
  void AddStar(int num, GetItemSourceType sourceType, bool isShowTip);

  void AddGem(int num, GetGemSourceType sourceType);
  // The amount truncated toward zero.
  void AddGem(float num, GetGemSourceType sourceType);

  // x × e^y.
  float Equation(float x, float y) const;

  // The worth of a device slot: the values of its bought levels, 0 when nothing is bought
  // or its level-1 row is missing; and its type (the level-1 row's), 0 for such a slot.
  static float EquipmentWorth(int roomId, const EquipmentData& entry);
  static int EquipmentKind(int roomId, const EquipmentData& entry);

 private:
  float RoomIncome(int roomId, int equipmentType) const;
  void ShowNotEnoughTip(const char* textKey) const;
  void UnlockCustomers(int star) const;
  void OpenBegSpots(int star) const;
};
