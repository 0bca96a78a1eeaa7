#pragma once
// The amount of a collected coin: "+" and the sum over the coin, growing a little and
// rising for a moment, then gone until the next collection reuses it.
#include "screens/hud/hud_widget.h"

class HudNumber : public HudWidget {
 public:
  using HudWidget::Init;
  static constexpr float kRise = 50;
  static constexpr float kGrownScale = 1.2f;
  float time_ = 0.8f;

  void Init(engine::Transform* followTrs, engine::Vector3 offset) override;
};
