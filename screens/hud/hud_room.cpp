/*
 * Decides which collect mark a room shows. FlushPanel clears the four marks and then tests the
 * saved records that belong to the room's number, so marks change only on Init or a refresh;
 * LateUpdate merely keeps the widget over its anchor.
 */
#include "screens/hud/hud_room.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/params.h"
#include "frame/events/event_util.h"
#include "frame/save/activity_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "frame/save/user_data_manager.h"

namespace {

// Ownership is a plain search of the unlocked ids, so their order does not matter.
bool Owns(int step) {
  const std::vector<int>& owned = UserDataManager::instance().UnlockRoomIds();
  return std::find(owned.begin(), owned.end(), step) != owned.end();
}

// Both conditions are needed: an idle record may also have a countdown of 0, but it has nothing to
// collect. An empty list gives false.
template <class Record>
bool SomeFinished(const std::vector<Record>& records) {
  return std::any_of(records.begin(), records.end(), [](const Record& r) { return r.isDoing && r.curCountdown <= 0; });
}

}  // namespace

void HudRoom::Configure(const engine::Params& params) {
  HudRecordWidget::Configure(params);
  params.reference("farmRoom", farmRoom);
  params.reference("room5", room5);
  params.reference("room7", room7);
  params.reference("room8", room8);
}

int HudRoom::RefreshEvent() const { return EventUtil::onFlushRoomHud; }

void HudRoom::FlushPanel() {
  // Hiding the marks first means a number without a case below shows none.
  for (const auto* mark : {&farmRoom, &room5, &room7, &room8}) Show(*mark, false);
  UserDataManager& save = UserDataManager::instance();
  switch (id_) {
    case 5: {
      const DutyData& hall = save.Temple1Data();
      Show(room5, hall.IsHaveMonk && hall.CountDown <= 0 && hall.IsSuc && hall.IsDoing);
      break;
    }
    case 6: Show(farmRoom, Owns(4) && SomeFinished(save.FarmFieldDatas())); break;
    case 7: {
      const std::vector<MakeFoodData>& dishes = save.FoodList();
      Show(room7, std::any_of(dishes.begin(), dishes.end(), [](const MakeFoodData& dish) {
             // A missing id or one made of spaces and tabs counts as no dish, so an empty place
             // with a countdown of 0 raises no mark.
             const std::string id = dish.itemId.value_or("");
             return id.find_first_not_of(" \t") != std::string::npos && dish.curCountdown <= 0;
           }));
      break;
    }
    case 8: Show(room8, SomeFinished(save.WorkbenchDatas())); break;
    default: break;
  }
}

// The mark stands right on its anchor; the offset read by the base class is not used.
void HudRoom::LateUpdate() { StandAtAnchor(engine::Camera::MainCamera(), false); }
