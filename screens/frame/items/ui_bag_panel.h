#pragma once
// The bag: every item stack the player holds, in a grid of item cells. Filled at each
// opening; it is not redrawn while open.
#include "screens/frame/panel.h"

class UIBagPanelData : public PanelData {};

class UIBagPanel : public PanelOf<UIBagPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
