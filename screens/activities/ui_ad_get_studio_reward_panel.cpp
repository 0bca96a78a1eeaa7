/*
 * Cuts a working bench's remaining countdown to 0.01 and reports it; a missing, idle or finished
 * bench is left alone.
 */
#include "screens/activities/ui_ad_get_studio_reward_panel.h"

#include <string>

#include "frame/save/studio_kitchen_data.h"
#include "platform/analytics/fendrake_helper.h"
#include "simulation/activities/studio/studio_manager.h"

// The next countdown pass finishes the work.
void UIADGetStudioRewardPanel::Grant() {
  WorkbenchData* bench = StudioManager::instance().Bench(data().WorkbenchId);
  if (!bench || !bench->isDoing || bench->curCountdown <= 0) return;
  bench->curCountdown = 0.01f;
  // Reached only when the countdown was really cut.
  FendrakeHelper::Track("studio", {5, std::to_string(data().WorkbenchId), std::to_string(bench->monkId)});
}
