#pragma once
// The quick task of the main screen's bar: its name, what it asks, its progress and
// reward, and either the way to where it is done or the claim, which pays straight into
// the bag.
#include <memory>
#include <string>

#include "frame/save/item_data.h"
#include "screens/frame/panel.h"
#include "tables/task_template.h"

class UITaskInfoPanelData : public PanelData {
 public:
  std::string key;
};

class UITaskInfoPanel : public PanelOf<UITaskInfoPanelData> {
 public:
  // Takes the player to where the task's condition is met.
  static void GoTo(const TaskTemplate& config);

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnShow() override;

 private:
  void Flush();
  void Claim();

  const TaskTemplate* config_ = nullptr;
  ItemData rewardItem_;
};
