#pragma once
// The result of a finished duty: the monk, what the duty pays and the attribute it
// trained; collected once, or twice after a video. Closed without collecting, the post
// stays finished.
#include <vector>

#include "frame/save/item_data.h"
#include "screens/activities/ui_duty_panel_data.h"
#include "screens/frame/panel.h"

class UIDutyEndPanel : public PanelOf<UIDutyEndPanelData> {
 public:
  // Pays the post `multiple` times and sends its monk to rest.
  void Suc(int multiple);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  int monkId_ = 0;
  std::vector<ItemData> rewarList_;
};
