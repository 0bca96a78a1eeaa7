#pragma once
// One member's name, head and attributes; for a newcomer it ends with the welcome toast.
#include <string>

#include "screens/frame/panel.h"

class UIMonkInfoPanelData : public PanelData {
 public:
  std::string MonkId;
  bool IsNew = false;
};

class UIMonkInfoPanel : public PanelOf<UIMonkInfoPanelData> {
 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnClose() override;
};
