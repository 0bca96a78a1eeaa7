#pragma once
// A coin pickup on the map: it falls in along a curve for a second, lies there until the
// player taps it (which collects every coin of its area), then rises a little and
// switches off, ready to be dropped again.
#include "engine/component.h"
#include "frame/numbers/big_decimal.h"

class MoneyScript : public engine::Component {
 public:
  static constexpr float kFallSeconds = 1;
  static constexpr float kRiseSeconds = 0.2f;

  BigDecimal gain_;
  // Landed: a tap collects it.
  bool isTweenEnd = false;
  int MyAreaId = -1;

  void Init(const BigDecimal& gain, int areaId);
  void OnClick();
  // Collected: the rise, then off.
  void ShowTween();
};
