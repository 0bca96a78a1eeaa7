#pragma once
// The first visitor of a kind the player invites: who has come, walking in.
#include <memory>

#include "screens/frame/panel.h"
#include "screens/temple/ui_customer_new_panel_data.h"

class UICustomerNewPanel : public PanelOf<UICustomerNewPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
