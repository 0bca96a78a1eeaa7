#pragma once
// The player's switches: music, sound effects and messages, each a red (off) and a green
// (on) button of which one shows; the once-a-day monk return; the five language buttons.
// Keeps no state: the switches are read again at every opening.
#include "screens/frame/panel.h"
#include "ui_paths/UISettingPanel.h"

class UISettingPanelData : public PanelData {};

class UISettingPanel : public PanelOf<UISettingPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  // Shows the pair's green button when `on`, its red one otherwise.
  // Each switch is a red and a green button, one of them shown.
  using SwitchButton = decltype(ui_paths::UISettingPanel::Offset::Music::BtnRedMusic);
  void ShowSwitch(SwitchButton red, SwitchButton green, bool on) const;
  void BindSwitch(SwitchButton red, SwitchButton green, void (*set)(bool));
};
