// The visitor kinds' tasks: a record per kind with its level and experience, the offer
// after enough invitations, the test whether an accepted task can be handed in, and the
// coins a level adds to each visit.
#include <algorithm>
#include <string>

#include "frame/debug/debuger.h"
#include "frame/items/item_manager.h"
#include "frame/save/user_data_manager.h"
#include "simulation/activities/tasks/task_cells.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/game_ui.h"
#include "tables/fluid_template.h"
#include "tables/global_template.h"

namespace {

// A missing row counts as 0. In AddCustomerClickCount that means no star requirement, but also a
// maximum of 0 accepted tasks and so no offers.
float Global(const char* key) {
  const GlobalTemplate* row = GlobalTemplate::Tem(key);
  return row ? row->goobal_num : 0;
}

// The last record of the kind, or none.
CustomerTaskData* LastRecordOf(std::vector<CustomerTaskData>& records, const std::string& kind) {
  // Searched from the back, so the newest of several records with the same kind wins.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->id == kind) return &*it;
  return nullptr;
}

}  // namespace

std::vector<CustomerTaskData>& TaskManager::CustomerTaskDatas() { return UserDataManager::instance().CustomerTaskDatas(); }

std::vector<std::string>& TaskManager::CurCustomerIds_Task() { return UserDataManager::instance().CurCustomerIds_Task(); }

// The reference points into the saved vector; creating a record for another kind may reallocate
// it, so do not hold it across such a call.
CustomerTaskData& TaskManager::GetCTDataById(const std::string& kind) {
  std::vector<CustomerTaskData>& records = CustomerTaskDatas();
  if (CustomerTaskData* found = LastRecordOf(records, kind)) return *found;
  CustomerTaskData& created = records.emplace_back();
  created.id = kind;
  created.lv = 0;
  created.exp = 0;
  // One flag for each level that can be reached, four in all, none taken yet.
  created.gotRewardInfos = std::vector<bool>(CustomerMaxLv, false);
  return created;
}

int TaskManager::GetLv_CT(const std::string& kind) {
  const CustomerTaskData* found = LastRecordOf(CustomerTaskDatas(), kind);
  return found ? found->lv : 0;
}

int TaskManager::LevelIndex(int lv) {
  // Both ends are valid, giving five indexes: 7 becomes 4 and -1 becomes 0.
  if (lv >= 0 && lv <= CustomerMaxLv) return lv;
  Debuger::LogError("a visitor task level of " + std::to_string(lv) + " is outside 0 to " + std::to_string(CustomerMaxLv));
  return lv < 0 ? 0 : CustomerMaxLv;
}

bool TaskManager::CheckCustomerTaskRed() {
  for (const std::string& kind : CurCustomerIds_Task()) {
    const int lv = GetLv_CT(kind);
    // A kind at the highest level has no further task to hand in.
    if (lv >= CustomerMaxLv) continue;
    const FluidTemplate* row = FluidTemplate::Tem(kind);
    if (!row) continue;
    // The level picks the entry: with "55:3,60:2" a kind at level 0 needs 3 of item 55, at level 1
    // it needs 2 of item 60. A missing or malformed entry never lights the dot.
    const auto need = task_cells::Entry(row->taskNeed, ',', LevelIndex(lv));
    const auto stack = need ? task_cells::ItemStack(*need, ':') : std::nullopt;
    if (stack && ItemManager::instance().GetItemNum(stack->id.value_or("")) >= stack->num) return true;
  }
  return false;
}

void TaskManager::AddCustomerClickCount(const std::string& kind) {
  if (Global("customerTaskNeedStar") > static_cast<float>(UserDataManager::instance().Star())) return;
  if (GetLv_CT(kind) >= CustomerMaxLv) return;
  const std::vector<std::string>& accepted = CurCustomerIds_Task();
  if (Global("customerTaskNumMax") <= static_cast<float>(accepted.size())) return;
  // One counter serves all kinds. It also rises for a kind already accepted, which cannot be
  // offered again: with a trigger of 5, a fifth click on such a kind opens nothing, and the next
  // click on another kind opens the offer at 6.
  ++customerClickNumForTask_;
  const bool isAccepted = std::find(accepted.begin(), accepted.end(), kind) != accepted.end();
  if (static_cast<float>(customerClickNumForTask_) < Global("customerTaskTriggerClickNum") || isAccepted) return;
  GameUi::Current().Open(to_open::CustomerTaskOffer{kind});
  customerClickNumForTask_ = 0;
}

float TaskManager::GetGainByCustomerId(const std::string& kind) {
  const FluidTemplate* row = FluidTemplate::Tem(kind);
  if (!row) return 0;
  // With "0,2,4,6,8" a kind at level 3 adds 6 coins. A kind without a record is read at level 0,
  // and none is created.
  const auto coins = task_cells::Entry(row->stageAddCoin, ',', LevelIndex(GetLv_CT(kind)));
  return coins ? task_cells::Float(*coins) : 0;
}
