/*
 * Runs the studio's workbenches from the saved bench list, which stays the single source of their
 * state. Init hangs the bench HUDs, remembers the room's Ctr and subscribes FlushWorkbench to the
 * bench-state event; UpdateFuction turns taps into a production screen or a harvest. Harvest
 * empties the saved bench first and only then redraws and notifies the HUDs, so whatever reads the
 * bench afterwards sees it idle. FlushWorkbench does nothing until Init has found a Ctr.
 */
#include "simulation/activities/studio/studio_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/monk_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/activities/duty/duty_manager.h"
#include "simulation/activities/room_view_parts.h"
#include "simulation/activities/room_view_tap.h"
#include "simulation/activities/working_monk.h"
#include "simulation/game_ui.h"
#include "tables/item_template.h"

namespace {

// A monk whose work is done sits on the stool behind his bench, as high as the bench's
// top, so that he shows over it rather than sinking into it; he stays behind it in depth.
constexpr engine::Vector3 kOnTheStool{0, 0.26f, 0};

// An unknown attribute number reads as 0, so a request for a value of 0 or less then accepts every
// free monk.
int Attribute(const MonkData& monk, int attribute) {
  switch (attribute) {
    case 1: return monk.att1;
    case 2: return monk.att2;
    case 3: return monk.att3;
    default: return 0;
  }
}

}  // namespace

std::vector<WorkbenchData>& StudioManager::WorkbenchDatas() { return UserDataManager::instance().WorkbenchDatas(); }

WorkbenchData* StudioManager::Bench(int workbenchId) {
  std::vector<WorkbenchData>& benches = WorkbenchDatas();
  // Entry 0 of the saved list is not a bench: bench n sits at index n, so four benches need a list
  // of five entries. A shorter list makes the higher numbers fail here as well.
  if (workbenchId >= 1 && workbenchId <= kBenches && workbenchId < static_cast<int>(benches.size()))
    return &benches[static_cast<size_t>(workbenchId)];
  Debuger::LogError("the studio has no workbench " + std::to_string(workbenchId));
  return nullptr;
}

// Built on the first call and kept, as pointers to the table's own rows. While no row qualifies
// the list stays empty and the table is scanned again on each call.
const std::vector<const ItemTemplate*>& StudioManager::StudioItemConfigs() {
  if (!studioItemConfigs_.empty()) return studioItemConfigs_;
  for (const ItemTemplate* row : ItemTemplate::Dic())
    if (row->isGetFromWorkshop > 0) studioItemConfigs_.push_back(row);
  // A stable sort keeps items of equal workshopTime in table order.
  std::stable_sort(studioItemConfigs_.begin(), studioItemConfigs_.end(),
                   [](const ItemTemplate* a, const ItemTemplate* b) { return a->workshopTime < b->workshopTime; });
  return studioItemConfigs_;
}

// Returns copies of the records, so changing them does not change the save.
std::vector<MonkData> StudioManager::GetFreeMonks_ByAttAndValue(int attribute, int value) const {
  std::vector<MonkData> able;
  for (const MonkData& monk : UserDataManager::instance().MonkDatas())
    if (monk.state == MonkData::kFree && Attribute(monk, attribute) >= value) able.push_back(monk);
  Debuger::Log("monks able to craft: " + std::to_string(able.size()));
  return able;
}

void StudioManager::Init() {
  engine::GameObject* ctr = RoomViewCtr(RoomId);
  if (!ctr) Debuger::LogError("the studio's room has no Ctr");
  // Held as a handle rather than a pointer, so that FlushWorkbench can notice that the object is
  // gone and return.
  ctr_ = ctr ? ctr->handle() : engine::Handle<engine::GameObject>{};
  for (int i = 0; i < kBenches; ++i)
    if (engine::GameObject* anchor = RoomViewSlot(ctr, "Hud", i))
      EventMgr::Notify(EventUtil::onShowHudWorkbench, &anchor->transform(), i + 1);
  FlushWorkbench();
  // Init may run again for a rebuilt view; the flag keeps the handler from being registered twice.
  if (!registered_) EventMgr::Register(EventUtil::onFlushWorkbenchState, this, &StudioManager::FlushWorkbench);
  registered_ = true;
}

void StudioManager::FlushWorkbench() {
  engine::GameObject* ctr = ctr_.get();
  if (!ctr) return;
  std::vector<WorkbenchData>& benches = WorkbenchDatas();
  // View slots count from 0 and benches from 1, so slot i shows bench i + 1. The second test stops
  // at the end of a short saved list.
  for (int i = 0; i < kBenches && i + 1 < static_cast<int>(benches.size()); ++i) {
    engine::GameObject* spot = RoomViewSlot(ctr, "Monks", i);
    if (!spot) continue;
    // Cleared before the bench is read, so that a bench without a monk ends up empty too.
    ClearWorkingMonks(*spot);
    const WorkbenchData& bench = benches[static_cast<size_t>(i + 1)];
    if (bench.monkId <= 0) continue;
    // An occupied bench with a countdown of 0 is finished but not yet collected; its monk sits
    // turned by 180 degrees.
    const bool working = bench.curCountdown > 0;
    if (engine::GameObject* figure =
            PlaceWorkingMonk(*spot, bench.monkId, working ? AnimatorControllerType::workbench : AnimatorControllerType::Sit)) {
      figure->transform().setLocalEulerAngles(working ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 180, 0});
      if (!working) figure->transform().setLocalPosition(kOnTheStool);
    }
  }
}

void StudioManager::UpdateFuction() {
  const std::optional<int> tapped = RoomViewTap(RoomId, kBenchLayer, kBenches);
  if (!tapped) return;
  WorkbenchData* bench = Bench(*tapped);
  if (!bench) return;
  // Three cases: an idle bench opens its screen, a finished one is harvested, and a tap on a bench
  // still counting down does nothing.
  if (!bench->isDoing) {
    GameUi::Current().Open(to_open::StudioWork{*tapped});
  } else if (bench->curCountdown <= 0) {
    Harvest(*tapped);
  }
}

// The countdown is not tested here; callers must make sure the work is done, as UpdateFuction
// does.
void StudioManager::Harvest(int workbenchId) {
  WorkbenchData* bench = Bench(workbenchId);
  if (!bench) return;
  // Copied out before the popup opens and the bench is cleared, since the later steps still need
  // the values.
  const int monkId = bench->monkId;
  const std::string itemId = bench->outputItemId.value_or("");
  const int pieces = bench->outputNum;
  GameUi::Current().Open(to_open::StudioProduct{itemId, pieces, workbenchId, monkId});
  // Pieces whose monk is gone are still paid and the bench cleared.
  if (monkId > 0 && DutyManager::Monk(monkId)) {
    const ItemTemplate* item = ItemTemplate::Tem(itemId);
    // The rest grows with the work: 3 pieces of an item with workshopTime 10 give 3 * 10 * 60 =
    // 1800. An item missing from the table counts as 0.
    DutyManager::SendToRest(monkId, static_cast<float>(pieces * (item ? item->workshopTime : 0) * 60));
    GameUi::Current().Toast(Localization::Format(Localization::Get("5033"), {DutyManager::MonkName(monkId)}));
  }
  // Looked up again because the popup and the rest call run other code in between, and a pointer
  // into the list would not survive its reallocation.
  bench = Bench(workbenchId);
  bench->isDoing = false;
  bench->monkId = 0;
  bench->curCountdown = 0;
  bench->outputNum = 0;
  bench->outputItemId = "";
  FlushWorkbench();
  EventMgr::Notify(EventUtil::onFlushWorkbenchHud);
  EventMgr::Notify(EventUtil::onFlushRoomHud);
}
