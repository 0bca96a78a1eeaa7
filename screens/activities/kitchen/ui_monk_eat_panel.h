#pragma once
// The meal for the resting monk waiting at a desk: his figure asleep, the meal's price by
// how long he still has to rest, and the button that pays it and wakes him.
#include <vector>

#include "frame/save/item_data.h"
#include "screens/activities/kitchen/ui_kitchen_panel_data.h"
#include "screens/frame/panel.h"

class UIMonkEatPanel : public PanelOf<UIMonkEatPanelData> {
 public:
  // The meal's price for a rest of so many seconds: the first meal row whose interval
  // covers it (none when no row does).
  static std::vector<ItemData> GetInItems(float sleepSeconds);

  std::vector<ItemData> needItemlist;
  bool isEnoughToGo = false;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Serve();
};
