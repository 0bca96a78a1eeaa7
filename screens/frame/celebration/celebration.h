#pragma once
// The moment a screen pays something (a reward, a new monk, the coins earned while away,
// a level reached): its rays pop up behind what is won, then breathe while the screen
// stays, and the coin sound plays once as they pop. Put on the rays' image; it runs on
// real time, so a paused game still celebrates.
#include "engine/component.h"

class Celebration : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.3f, kBreathSeconds = 1.6f;
  static constexpr float kPopFrom = 0.3f, kPopOver = 1.12f, kBreath = 0.06f;

  void OnEnable() override;
  void Update() override;

  // The rays' scale `seconds` after the screen opened: up from small past their size,
  // back to it, then a slow swell and ebb.
  static float ScaleAt(float seconds);

 private:
  float seconds_ = 0;
};
