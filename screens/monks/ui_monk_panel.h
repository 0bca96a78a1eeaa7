#pragma once
// The roster of the temple's people: the monks of the dormitory or the retainers of the
// side courtyard, each with what they are doing and their attributes.
#include "screens/frame/panel.h"

class UIMonkPanelData : public PanelData {
 public:
  int monkType = 1;  // 1 the monks, 2 the retainers
};

class UIMonkPanel : public PanelOf<UIMonkPanelData> {
 public:
  void FlushList();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
