#pragma once
// The offer to shorten a trip under way by ten minutes for a rewarded video.
#include "screens/activities/beg/ui_beg_panel_data.h"
#include "screens/frame/panel.h"

class UIBegAdPanel : public PanelOf<UIBegAdPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
