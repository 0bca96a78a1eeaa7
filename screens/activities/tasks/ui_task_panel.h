#pragma once
// The task screen: the day's top bar (claim five dailies), the achievements, the day's
// tasks and, once the player holds enough stars, the accepted visitor tasks. Complete
// rows are claimed through the reward popup, which may double the reward after a video.
// A claimed row shows its done mark at once and stays where it is until the next opening.
#include <memory>
#include <string>

#include "screens/frame/panel.h"
#include "tables/task_template.h"
#include "tables/task_type.h"

namespace engine {
class GameObject;
}

class UITaskPanel : public PanelOf<PanelData> {
 public:
  static constexpr float kStripShiftWithVisitorTab = -155;

  void FlushDailyTop();
  // Draws the open tasks of a kind (daily or achievement) into their list.
  void FlushContent(TaskType kind);
  void FlushContent_CT();
  // The tab dot of a kind: a complete task of it not yet claimed.
  void FlushRed(TaskType kind);
  // "dump tasks" for play tests: whether the screen is open, its visitor tab and the
  // strip's place.
  static void RegisterHarnessDump();

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;
  void OnHide() override;
  void OnClose() override;

 private:
  void FillRow(engine::GameObject& row, const TaskTemplate& config, TaskType kind);
  void Claim(engine::GameObject& row, const std::string& key, TaskType kind);
  void ClaimDailyTop();
  void ShowPage(int page);
};
