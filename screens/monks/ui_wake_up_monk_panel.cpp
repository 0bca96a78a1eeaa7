#include "screens/monks/ui_wake_up_monk_panel.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/panel_manager.h"
#include "screens/monks/ui_monk_panel.h"
#include "simulation/activities/duty/duty_manager.h"
#include "ui_paths/UIWakeUpMonkPanel.h"

void UIWakeUpMonkPanel::OnOffer() {
  if (auto* des = Control<engine::Text>(ui_paths::UIWakeUpMonkPanel::Offset::Text_Des))
    des->setText(Localization::Format(Localization::Get("5052"), {DutyManager::MonkName(data().MonkId)}));
}

// The next countdown pass ends the rest. A member who is no longer resting by the time
// the video ends (woken by a meal, or his rest ran out) is left as he is.
void UIWakeUpMonkPanel::Grant() {
  MonkData* monk = DutyManager::Monk(data().MonkId);
  if (!monk || monk->state != MonkData::kResting || monk->sleepCountdown <= 0) return;
  monk->sleepCountdown = 0.01f;
  PanelManager::instance().Close<UIMonkPanel>();
}

void UIMonkWakeUpAllByADPanel::Grant() {
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  for (size_t i = 0; i < std::min(kEntries, monks.size()); ++i) {
    float& rest = monks[i].sleepCountdown;
    if (rest <= 0) continue;
    rest -= kSecondsTaken;
    if (rest <= 0) rest = 0.01f;
  }
}
