#pragma once
// The gifts of the bag for one monk: the highlighted gift's description, and the button
// that spends one to raise its attribute, capped by the monk's quality.
#include <string>

#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel.h"

class UIMonkBagPanelData : public PanelData {
 public:
  int MonkId = 0;
};

class UIMonkBagPanel : public PanelOf<UIMonkBagPanelData>, public MonkBagChooser {
 public:
  void FlushList();
  void FlushInfo(const std::string& itemId) override;
  // Gives the highlighted gift to the monk.
  void Confirm();

  std::string itemId;
  int attId = 0;
  int raise = 0;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
};
