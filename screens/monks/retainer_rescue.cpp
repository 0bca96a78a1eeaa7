/*
 * Chooses the next retainer by the number held and turns an ended rescue into a monk in the save.
 * The monk is in the list before the panel, the room and the save run, as they follow from it.
 */
#include "screens/monks/retainer_rescue.h"

#include <string>

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "screens/monks/monk_arrival.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "simulation/map/room12_mgr.h"

int RetainerRescue::NextRetainer() {
  const int held = DutyManager::instance().GetMonkNum(2);
  // With 3 held the next is 14; with 7 held it is 18, the last. 0 is free to mean none, as numbers
  // start at 11.
  return held < kMostRetainers ? held + kFirstRetainer : 0;
}

bool RetainerRescue::Claim() {
  UserDataManager& save = UserDataManager::instance();
  if (save.Room12_saveCD() != 0) return false;  // running, or already claimed
  // Makes a second call stop at the test above, so one rescue cannot be claimed twice.
  save.SetRoom12_saveCD(-1);
  const int number = NextRetainer();
  if (number == 0) return false;
  std::vector<MonkData>& monks = save.MonkDatas();
  // The list is indexed by monk number: gaps are placeholders.
  while (monks.size() < static_cast<size_t>(number)) monks.push_back(MonkData{});
  // For number 14 and a list of 12, the loop has added entries 12 and 13, and the retainer is
  // appended as 14. A longer list already has an entry there, which is replaced.
  if (monks.size() == static_cast<size_t>(number)) {
    monks.push_back(MonkData(std::to_string(number), 2));
  } else {
    monks[static_cast<size_t>(number)] = MonkData(std::to_string(number), 2);
  }
  MonkArrival::Open(std::to_string(number));
  GameMap* map = GlobalManager::instance().GameMap();
  if (Room12Mgr* room12 = map ? map->MyRoom12.get() : nullptr) room12->FlushMonks(false);
  save.SaveUserData();
  EventMgr::Notify(EventUtil::onShowRoom12SaveBtn);
  return true;
}
