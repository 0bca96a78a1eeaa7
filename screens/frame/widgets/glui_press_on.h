#pragma once
// A long-press detector bound to a control's press and release: it logs when a press
// starts, when it is let go too early, and when it has lasted `Ping` seconds. It only logs.
#include "engine/component.h"

class GluiPressOn : public engine::Component {
 public:
  float Ping = 0;  // seconds a press must last
  bool IsStart = false;
  float LastTime = 0;  // game time the press began; 0 when none

  // "Ping".
  void Configure(const engine::Params& params) override;
  void Update() override;

  void LongPress(bool start);
};
