// The screens' state between two games in one process (engine/resets.h). The panel manager
// resets itself as a singleton.
#include "engine/resets.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/register_types.h"

void RegisterScreensResets() {
  engine::Resets::Add("screens toasts shown", [] { UITipsPanel::ClearShown(); });
  engine::Resets::Add("screens rewards waiting", [] { UIRewardInfoPanel::ForgetWaiting(); });
}
