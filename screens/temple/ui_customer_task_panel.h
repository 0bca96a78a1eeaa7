#pragma once
// A visitor kind's request: the item it asks for at its level and the reward. Offered
// (accept or refuse) when its visitors are invited often enough, or handed in from the
// task screen once the bag holds the items. A hand-in below the top level shows the
// experience it brings before the reward.
#include <memory>
#include <string>
#include <vector>

#include "screens/frame/panel.h"
#include "screens/temple/ui_customer_task_panel_data.h"

namespace engine {
class GameObject;
}

class UICustomerTaskPanel : public PanelOf<UICustomerTaskPanelData> {
 public:
  bool IsEnough() const { return isEnough; }

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void FlushNeedItems();
  void FlushRewardItems();
  void FillCell(const char* content, const std::string& entry);
  void Accept();
  void HandIn();

  int customerLv = 0;
  std::vector<std::string> taskNeed, taskReward;
  bool isEnough = false;
};
