#include "simulation/activities/tasks/task_manager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>

#include "engine/clock.h"
#include "frame/common/game_common.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/equipment_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/map/global_manager.h"
#include "tables/task_template.h"

namespace {

bool IsDailyKey(const std::string& key) {
  const TaskTemplate* row = TaskTemplate::Tem(key);
  return row != nullptr && row->active > 0;
}

}  // namespace

void TaskManager::Init() { GetCurTasks(); }

std::vector<std::string>& TaskManager::GetCurTasks() {
  List<std::string>& saved = UserDataManager::instance().CurTasks();
  if (saved && !saved->empty()) return *saved;
  std::vector<std::string> roots;
  for (const TaskTemplate* row : TaskTemplate::Dic()) {
    if (row->parent_task == 0) roots.emplace_back(row->key);
  }
  DayTaskFilter(roots);
  saved = std::move(roots);
  return *saved;
}

void TaskManager::DayTaskFilter(std::vector<std::string>& tasks) {
  // Seeded from the wall clock, which the hosts and tests can fake: the same moment gives
  // the same draw.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::UtcNow().time_since_epoch());
  std::mt19937 rng(static_cast<std::mt19937::result_type>(now.count()));
  for (const int n : GameCommon::GetRandom(2, true, 7, true, 2, rng, false)) {
    const auto it = std::find(tasks.begin(), tasks.end(), std::to_string(n));
    if (it != tasks.end()) tasks.erase(it);
  }
}

void TaskManager::ResetDailyTasks() {
  std::vector<std::string>& tasks = GetCurTasks();
  std::erase_if(tasks, IsDailyKey);
  for (const TaskTemplate* row : TaskTemplate::Dic()) {
    if (row->parent_task == 0 && row->active > 0) tasks.emplace_back(row->key);
  }
  UserDataManager::instance().CurTasks_complete().emplace();
  DayTaskFilter(tasks);
}

std::vector<std::string> TaskManager::GetCurTasksByType(TaskType type) {
  std::vector<std::string> keys;
  for (const std::string& key : GetCurTasks()) {
    const TaskTemplate* row = TaskTemplate::Tem(key);
    int number = -1;
    std::from_chars(key.data(), key.data() + key.size(), number);
    bool member = false;
    switch (type) {
      case TaskType::daily: member = row && row->active > 0; break;
      case TaskType::achievement: member = number >= 2000 && number <= 2999; break;
      case TaskType::fast: member = row && row->active == 0 && number >= 3000; break;
      case TaskType::customer: break;
    }
    if (member) keys.push_back(key);
  }
  return keys;
}

float TaskManager::GetNumByCondition(const std::string& condition, int id, int /*id2*/) {
  UserDataManager& store = UserDataManager::instance();
  if (condition == "buyRoom") {
    const std::vector<int>& owned = store.UnlockRoomIds();
    return std::find(owned.begin(), owned.end(), id) != owned.end() ? 1.0f : 0.0f;
  }
  if (condition == "buyEquip") {
    const std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(id / 10000);
    const int slot = (id % 10000) / 100;
    if (!slots || slot < 0 || slot >= static_cast<int>(slots->size())) return 0;
    return (*slots)[static_cast<size_t>(slot)].unlockSecondaryNum >= id % 100 ? 1.0f : 0.0f;
  }
  if (condition == "out") return static_cast<float>(store.CurCustomerNum());
  return 0;
}

void TaskManager::CheckRed() { EventMgr::Notify(EventUtil::onFlushTaskRed, false); }
