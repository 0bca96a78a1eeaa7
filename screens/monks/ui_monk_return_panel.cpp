/*
 * Calls all monks back from their work and restores those missing from the save. Confirm frees the
 * monks, recreates the ones that unlocked beds name, and then empties the work places that held
 * them. The events go out at the end, once the data is consistent, so that listeners redraw from
 * the finished state.
 */
#include "screens/monks/ui_monk_return_panel.h"

#include <string>

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "frame/save/user_data_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/panel_manager.h"
#include "simulation/map/global_manager.h"
#include "ui_paths/UIMonkReturnPanel.h"

namespace {

// A missing id and "0" both mark an entry that just fills an index.
bool Placeholder(const MonkData& monk) { return monk.id.value_or("0") == "0"; }

// Dormitory monk `number` put back at his index; gaps before him become placeholders.
void Recreate(std::vector<MonkData>& monks, int number) {
  while (monks.size() < static_cast<size_t>(number)) monks.push_back(MonkData{});
  // The loop leaves the size at `number` or more. From size 3, number 5 adds two placeholders and
  // then appends the monk at index 5; if the index already exists, the entry there is replaced.
  if (monks.size() == static_cast<size_t>(number)) {
    monks.push_back(MonkData(std::to_string(number), 1));
  } else {
    monks[static_cast<size_t>(number)] = MonkData(std::to_string(number), 1);
  }
}

}  // namespace

void UIMonkReturnPanel::OnSetup() {
  controls::OnTap(&gameObject(), ui_paths::UIMonkReturnPanel::Offset::BtnOK, [this] { Confirm(); });
  controls::OnTap(&gameObject(), ui_paths::UIMonkReturnPanel::Offset::BtnClose, [this] { Close(); });
}

void UIMonkReturnPanel::Confirm() {
  Close();
  PanelManager::instance().Close("UISettingPanel");
  UserDataManager& save = UserDataManager::instance();
  std::vector<MonkData>& monks = save.MonkDatas();
  for (MonkData& monk : monks) {
    // Placeholders are no monks, so their state is left alone.
    if (Placeholder(monk)) continue;
    monk.state = MonkData::kFree;
    monk.sleepCountdown = 0;
  }
  if (std::vector<EquipmentData>* beds = GlobalManager::instance().GetRoomDataById(4))
    for (const EquipmentData& bed : *beds) {
      // Beds that are not unlocked or name no monk are passed over; primaryId serves as both the
      // monk's id and his index.
      if (bed.unlockSecondaryNum <= 0 || bed.primaryId < 1) continue;
      const std::string id = std::to_string(bed.primaryId);
      bool present = false;
      for (const MonkData& monk : monks) present = present || monk.id == id;
      // May grow the vector and move its entries, so no reference to a single monk may be held
      // across this call.
      if (!present) Recreate(monks, bed.primaryId);
    }
  save.SetBegData(std::nullopt);
  for (FarmFieldData& field : save.FarmFieldDatas()) {
    field.isDoing = false;
    field.outputItemId = "";
    // For fields and benches -1 stands for nobody, while the miners' slots below use 0.
    field.monkId = -1;
    field.curCountdown = 0;
  }
  for (WorkbenchData& bench : save.WorkbenchDatas()) {
    bench.outputNum = 0;
    bench.monkId = -1;
    bench.curCountdown = 0;
    bench.isDoing = false;
    bench.outputItemId = "";
  }
  save.SetTower1Data(std::nullopt);
  save.SetTower2Data(std::nullopt);
  save.SetTemple1Data(std::nullopt);
  // Their monks are free now, so the miners' slots are emptied as well.
  for (WorkMonkData& miner : save.MinerMonkDatas()) {
    miner.monkId = 0;
    miner.curCountdown = 0;
  }
  // Sent after all the resets; earlier, a listener could still read a job whose monk is already
  // free.
  for (const int event : {EventUtil::onFlushBegState, EventUtil::onFlushRoomHud, EventUtil::onFlushFarmState,
                          EventUtil::onFlushWorkbenchState, EventUtil::onFlushTowerDisplay, EventUtil::onFlushFarmHud,
                          EventUtil::onFlushWorkbenchHud, EventUtil::onFlushFormTop, EventUtil::onFlushFarmRed})
    EventMgr::Notify(event);
  save.SetIsOpenMonkReturn(false);
}
