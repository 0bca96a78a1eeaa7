#pragma once
// The player's switches: music, sound effects and messages, each a red (off) and a green
// (on) button of which one shows; the once-a-day monk return; the five language buttons.
// Keeps no state: the switches are read again at every opening.
#include "screens/frame/panel.h"

class UISettingPanelData : public PanelData {};

class UISettingPanel : public PanelOf<UISettingPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  // Shows the pair's green button when `on`, its red one otherwise.
  void ShowSwitch(const char* red, const char* green, bool on) const;
  void BindSwitch(const char* red, const char* green, void (*set)(bool));
};
