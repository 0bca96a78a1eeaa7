#pragma once
// The information of an idle begging spot: its name, picture and possible rewards, and
// the button that gathers three free monks for the preparation.
#include "screens/activities/beg/ui_beg_panel_data.h"
#include "screens/frame/panel.h"

class BegTemplate;

class UIBegBeginPanel : public PanelOf<UIBegBeginPanelData> {
 public:
  const BegTemplate* config_ = nullptr;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Ok();
};
