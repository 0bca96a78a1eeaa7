#pragma once
// The kitchen screen: the cooking places with their queued dishes, the cookbook, the
// chosen dish's ingredients, and the button that pays them and queues the dish.
#include <memory>
#include <string>
#include <vector>

#include "screens/activities/kitchen/ui_kitchen_panel_data.h"
#include "screens/frame/panel.h"

class ItemTemplate;

class UIKitchenPanel : public PanelOf<UIKitchenPanelData> {
 public:
  // Chooses a dish; with isClearCur the chosen mark leaves every cookbook row first.
  void FlushInfo(const ItemTemplate& config, bool isClearCur);
  // Queues the chosen dish, paying its ingredients when isCost.
  void ToBegin(bool isCost);
  void FlushTop();
  void FlushCookbook();

  const ItemTemplate* ChooseCookBookConfig = nullptr;
  std::vector<std::string> needItemlist;
  bool isEnoughToGo = false;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void FlushNeedItems();
  void Go();
};
