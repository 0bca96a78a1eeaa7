#include "screens/activities/ui_ad_duty_get_reward_panel.h"

#include "frame/save/activity_data.h"
#include "simulation/activities/duty/duty_manager.h"

// The next countdown pass finishes the duty.
void UIADDutyGetRewardPanel::Grant() {
  if (DutyData* post = DutyManager::instance().Post(data().towerId); post && post->IsDoing && !post->IsSuc) post->CountDown = 0.01f;
}
