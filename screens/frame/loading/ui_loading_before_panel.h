#pragma once
// The first loading screen, over everything while the game sets up: the logo of the
// player's language group and a bar that fills for 2 s of real time, then the second
// loading screen takes its place.
#include "screens/frame/panel.h"

class UILoadingBeforePanelData : public PanelData {};

class UILoadingBeforePanel : public PanelOf<UILoadingBeforePanelData> {
 public:
  static constexpr const char* kTimer = "itisok";
  static constexpr float kStep = 0.03f;
  static constexpr int kMaxCalls = 1000;
  // The glow's track along the bar, in interface units.
  static constexpr float kGlowTrack = 995;
  // The bar's duration and the time shown so far.
  float time_ = 2;
  float curTime_ = 0;

 protected:
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;

 private:
  void Tick();
  void Draw(float share);
};
