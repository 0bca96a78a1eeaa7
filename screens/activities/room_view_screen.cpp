/*
 * Fills the coin and incense texts from the player's saved data and takes the player from a room
 * view back to the map. A control that the template lacks is skipped.
 */
#include "screens/activities/room_view_screen.h"

#include <string>

#include "engine/ui/text.h"
#include "frame/numbers/unit_conversion.h"
#include "frame/save/user_data_manager.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

void RoomViewScreenBase::ShowCounts(Panel& panel, const Controls& controls) {
  if (auto* coin = panel.Control<engine::Text>(controls.coins))
    coin->setText(UnitConversion::ConvertString_integer(UserDataManager::instance().Coins().GetValue()));
  if (auto* star = panel.Control<engine::Text>(controls.incense))
    star->setText(std::to_string(UserDataManager::instance().Star()));
}

// Closes the screen before the camera returns; with no map or no camera manager the screen still
// closes and the camera stays put.
void RoomViewScreenBase::ReturnToMap(Panel& panel) {
  panel.Close();
  GameMap* map = GlobalManager::instance().GameMap();
  if (CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr) cameras->RoomReturn();
}
