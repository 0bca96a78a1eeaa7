#pragma once
// The second loading screen: the intro movie of the player's language group, which
// closes by itself after 38.18 s or when skipped, and at once for a player past the
// first tutorial step. 0.2 s after it closes the main screen and the HUD show, and a
// first run's tutorial begins.
#include "screens/frame/panel.h"

class UILoadingPanelData : public PanelData {};

class UILoadingPanel : public PanelOf<UILoadingPanelData> {
 public:
  static constexpr const char* kTimer = "close";
  static constexpr float kIntroSeconds = 38.18f;
  static constexpr float kShowHomeDelay = 0.2f;

  // Ends the intro: closes the screen and shows the home screens a moment later.
  void Finish();

 protected:
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Skip();
  bool finished_ = false;
};
