#pragma once
// The result of a trip that is back: the monks who went, success, the rewards of one
// collection, and collecting once or twice after a rewarded video.
#include <string>
#include <vector>

#include "screens/activities/beg/ui_beg_panel_data.h"
#include "screens/frame/panel.h"

class BegData;
class BegTemplate;

class UIBegEndPanel : public PanelOf<UIBegEndPanelData> {
 public:
  // Collects the trip with the multiple, closes the result and opens the map again.
  void Suc(int multiple);

  const BegTemplate* config_ = nullptr;
  std::vector<std::string> rewardList_;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  BegData* Slot() const;
};
