#pragma once
// After a gift: which attribute of the monk rose, by how much, with his figure walking.
#include "screens/frame/panel.h"

class UIMonkUpPanelData : public PanelData {
 public:
  int MonkId = 0;
  int AttId = 0;  // 1 stamina, 2 charm, 3 comprehension
  int Value = 0;
};

class UIMonkUpPanel : public PanelOf<UIMonkUpPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
