#pragma once
// Begging: team trips of three monks to the spots of the begging map, which unlock with
// the stars, and solo trips of one monk whose score picks a stage. The trips are slots of
// the save record; this is where they start, are sped up and are collected.
#include <string>
#include <vector>

#include "frame/singletons/base_singleton.h"

class BegData;
class BegTemplate;

class BegManager : public BaseSingleton<BegManager> {
 public:
  // The begging map's scene room.
  static constexpr int RoomId = 10;
  // Slots whose Id is above this are solo slots.
  static constexpr int kSoloAbove = 100;

  int BegUnlockNum() const;
  void SetBegUnlockNum(int count);
  std::vector<BegData>& MyBegData();

  // True unless some solo slot is not doing (a trip back but not collected still counts).
  bool IsSoloBegFull();
  // The first solo stage whose bound is at least the score, else the last stage.
  const BegTemplate* GetConfigByTotalValue_Solo(float score) const;

  // What the carried food (item ids, empty ones skipped) and the monks' charm score: the
  // team counts its first three monks, a solo trip its first.
  static float Score(const std::vector<std::string>& carried, const std::vector<std::string>& monks, size_t monksCounted);

  // Sends the first three free monks to the spot with the carried food; false (nothing
  // changed) when the score falls short of the spot's target or fewer than three go.
  bool StartTeam(const std::string& spotKey, const std::vector<std::string>& carried,
                 const std::vector<std::string>& freeMonks);
  // Sends the first free monk alone; false when the score misses its stage's target, no
  // monk goes or every solo slot is doing.
  bool StartSolo(const std::vector<std::string>& carried, const std::vector<std::string>& freeMonks);
  // Ten minutes off a trip that is out; one left with no time ends in the next frame.
  static void SpeedUp(BegData& slot);
  // Pays the slot's rewards times `multiple` into the bag, sends its monks to rest and
  // frees the slot. False (nothing paid) for a slot that is not back.
  bool Collect(BegData& slot, int multiple);
};
