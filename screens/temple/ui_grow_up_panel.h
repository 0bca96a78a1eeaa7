#pragma once
// The temple expansion list: one row per unlock step, in the order they are unlocked,
// each with its price, the incense it asks for and the incense it awards.
#include "screens/frame/panel.h"

class UIGrowUpPanelData : public PanelData {
 public:
  bool IsFromTask = false;  // a task sent the player here: the finger points at the list
};

class UIGrowUpPanel : public PanelOf<UIGrowUpPanelData> {
 public:
  void FlushList();
  // Closes the list as its close button does.
  void PressClose();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
