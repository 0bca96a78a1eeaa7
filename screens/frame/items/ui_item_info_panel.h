#pragma once
// The item detail popup: an item's name, icon, what it is, what it is for, where it comes
// from and how many the player holds.
#include <string>

#include "screens/frame/panel.h"

class UIItemInfoPanelData : public PanelData {
 public:
  std::string ItemKey;
};

class UIItemInfoPanel : public PanelOf<UIItemInfoPanelData> {
 public:
  // The item use whose text names the charm a begging trip gains from the food.
  static constexpr int kBegFoodUse = 6819;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
};
