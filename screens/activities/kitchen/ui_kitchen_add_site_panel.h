#pragma once
// The offer of one more cooking place for a rewarded video.
#include "screens/activities/kitchen/ui_kitchen_panel_data.h"
#include "screens/frame/panel.h"

class UIKitchenAddSitePanel : public PanelOf<UIKitchenAddSitePanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
