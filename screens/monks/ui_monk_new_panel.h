#pragma once
// A new member arrives: the figure walks in under "{name} has appeared"; closing it shows
// the newcomer's attributes.
#include <string>

#include "screens/frame/panel.h"

class UIMonkNewPanelData : public PanelData {
 public:
  std::string MonkId;
};

class UIMonkNewPanel : public PanelOf<UIMonkNewPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;
};
