#pragma once
// A room's equipment shop: one chain row per device slot, one cell per level.
#include "screens/frame/panel.h"

class UIEquipmentPanelData : public PanelData {
 public:
  int roomId = 0;  // scene room
};

class UIEquipmentPanel : public PanelOf<UIEquipmentPanelData> {
 public:
  // Where the list stands while a tutorial step shows, so that the guided row is in view.
  static constexpr float kGuidedContentY = 1000;

  void FlushList();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
