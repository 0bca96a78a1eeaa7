#pragma once
// The start of a duty at a post: the free monks to choose from, the duty the chosen one
// would get (its items and its time), and two ways to start it: paying the items, or
// watching a video instead.
#include <string>
#include <vector>

#include "frame/save/item_data.h"
#include "screens/activities/ui_duty_panel_data.h"
#include "screens/frame/panel.h"
#include "screens/monks/choose_monk_clone.h"

class DutyTemplate;

class UIDutyChooseMonkPanel : public PanelOf<UIDutyChooseMonkPanelData>, public MonkChooser {
 public:
  void FlushMonkList();
  void FlushInfo(const std::string& monkId) override;
  void ClearChildCur();
  // Starts the duty of the chosen monk; `pay` uses up its items.
  void TOBegin(bool pay);

  const std::string& ChooseMonkId() const { return chooseMonkId_; }
  const DutyTemplate* tempDutyConfig() const { return tempDutyConfig_; }
  bool isEnoughToGo() const { return isEnoughToGo_; }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Go();
  void GoByVideo();

  std::string chooseMonkId_;
  const DutyTemplate* tempDutyConfig_ = nullptr;
  std::vector<ItemData> needItemlist_;
  bool isEnoughToGo_ = false;
};
