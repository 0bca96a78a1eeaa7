/*
 * Cuts the remaining countdown of a growing field to 0.01; a field that is missing, idle or
 * already at zero is left unchanged.
 */
#include "screens/activities/ui_ad_get_farm_reward_panel.h"

#include "frame/save/activity_data.h"
#include "simulation/activities/farm/farm_manager.h"

// The next countdown pass ripens the field.
void UIADGetFarmRewardPanel::Grant() {
  if (FarmFieldData* field = FarmManager::instance().Field(data().FarmId); field && field->isDoing && field->curCountdown > 0)
    field->curCountdown = 0.01f;
}
