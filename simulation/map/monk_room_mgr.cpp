/*
 * Brings each figure of a monk room in line with the save record, or announces its rest widget on
 * the start-up pass. The shared loop pairs child i with monk firstNumber_ + i, and the subclasses
 * supply the free and resting poses.
 */
#include "simulation/map/monk_room_mgr.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/monk_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"

void MonkRoomMgr::Configure(const engine::Params& params) { params.reference("_monkTrs", monkTrs_); }

void MonkRoomMgr::FlushMonks(bool isAwake) {
  const engine::GameObject* parent = monkTrs_.get();
  if (!parent) return;
  std::vector<MonkData>& monks = UserDataManager::instance().MonkDatas();
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* object = parent->GetChild(i);
    // Switching on comes first so that a figure hidden by an earlier pass returns once its bed has
    // a monk.
    object->SetActive(true);
    auto* figure = object->GetComponent<Customer>();
    if (!figure) continue;
    const int number = firstNumber_ + i;
    if (isAwake) {
      engine::Transform* anchor = figure->HudAnchor();
      EventMgr::Notify(EventUtil::onShowHudMonk, anchor, number);
      continue;
    }
    // The range test must precede the access: in room 12 the first figure is number 11, which a
    // list of 11 entries (0 to 10) does not reach, so it is switched off.
    if (number >= static_cast<int>(monks.size()) || monks[static_cast<size_t>(number)].type != monkType_) {
      object->SetActive(false);
      continue;
    }
    switch (monks[static_cast<size_t>(number)].state) {
      case MonkData::kFree: ShowFree(*figure, i); break;
      case MonkData::kBusy: figure->WhenIamInRoom4_state1(); break;
      case MonkData::kResting: ShowResting(*figure, i); break;
      default: break;
    }
  }
}
