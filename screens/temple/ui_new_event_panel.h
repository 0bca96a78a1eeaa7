#pragma once
// A story event that an unlocked area brings up: its title, picture and description.
#include <string>

#include "screens/frame/panel.h"

class UINewEventPanelData : public PanelData {
 public:
  std::string EventId;
};

class UINewEventPanel : public PanelOf<UINewEventPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
