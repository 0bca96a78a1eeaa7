#pragma once
// A row of the expansion list: one unlock step, its price and what it awards, and the
// button that unlocks it when the step before is owned and the incense and coins suffice.
#include <string>

#include "screens/frame/list_row.h"

class RoomTemplate;
class UIGrowUpPanel;

class GrowupClone : public ListRow {
 public:
  // Where the camera looks at an unlocked area from, and how close.
  static constexpr float kLookZoom = 8;
  static constexpr float kEffectSeconds = 2;
  static constexpr float kStoryDelay = 0.5f;
  // The reward popups' coin chime: the sound table names nothing else a gain rings with.
  static constexpr const char* kUnlockSound = "Common:sound_golden";

  void Init(const RoomTemplate& config, UIGrowUpPanel* panel);
  // The unlock itself, once the price is paid.
  void BuySuc();

  bool isUnLock() const { return isUnLock_; }

 private:
  void TryUnlock();

  std::string key_;
  UIGrowUpPanel* parent_ = nullptr;
  bool isUnLock_ = false;
};
