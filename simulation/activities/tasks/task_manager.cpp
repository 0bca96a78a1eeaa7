/*
 * Keeps the list of open task keys in the save and moves it along the table's parent links. A list
 * starts from the root rows, and a claim removes its key, appends the rows that name it as parent
 * and restarts the counters they measure. Progress is not stored per task: it is worked out from
 * the save's counters through GetNumByCondition, by the screens' queries and by CheckRed alike.
 * GetCurTasks hands out the saved vector itself, so edits through it are edits of the save.
 */
#include "simulation/activities/tasks/task_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/random.h"
#include "frame/common/common.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"

namespace {

// Each day two of the dailies "2" to "7" are left out.
constexpr int kFirstDrawnDaily = 2, kLastDrawnDaily = 7, kDailiesLeftOut = 2;

// A key without a table row is not a daily, so the daily renewal leaves it in the list.
bool IsDailyKey(const std::string& key) {
  const TaskTemplate* row = TaskTemplate::Tem(key);
  return row != nullptr && row->active > 0;
}

// The key as a number; -1 for a key that is not one.
int KeyNumber(const std::string& key) {
  int number = -1;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be a number: "12a" gives -1, not 12.
  return error == std::errc() && end == key.data() + key.size() ? number : -1;
}

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::vector<std::string> TaskManager::InitialList() {
  std::vector<std::string> roots;
  // A parent of 0 marks a root; all other rows enter the list only when their parent is claimed.
  for (const TaskTemplate* row : TaskTemplate::Dic())
    if (row->parent_task == 0) roots.emplace_back(row->key);
  DayTaskFilter(roots);
  return roots;
}

void TaskManager::Init() { UserDataManager::instance().CurTasks() = InitialList(); }

std::vector<std::string>& TaskManager::GetCurTasks() {
  List<std::string>& saved = UserDataManager::instance().CurTasks();
  // Once every open task is claimed the list starts again from every root task.
  if (!saved || saved->empty()) saved = InitialList();
  return *saved;
}

void TaskManager::DayTaskFilter(std::vector<std::string>& tasks) {
  // A source of its own for the draw, seeded from the game's, so that a seeded run
  // draws the same days again.
  std::mt19937 source(static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
  // A drawn number whose key is not in the list removes nothing, so fewer than two keys may go.
  for (const int drawn : GameCommon::GetRandom(kFirstDrawnDaily, true, kLastDrawnDaily, true, kDailiesLeftOut, source, false)) {
    const auto it = std::find(tasks.begin(), tasks.end(), std::to_string(drawn));
    if (it != tasks.end()) tasks.erase(it);
  }
}

void TaskManager::ResetDailyTasks() {
  std::vector<std::string>& tasks = GetCurTasks();
  // All dailies are dropped before the roots are appended, so none left from the day before
  // appears twice. The filter has to run last, or the keys it removes would be added back.
  std::erase_if(tasks, IsDailyKey);
  for (const TaskTemplate* row : TaskTemplate::Dic())
    if (row->parent_task == 0 && row->active > 0) tasks.emplace_back(row->key);
  UserDataManager::instance().CurTasks_complete().emplace();
  DayTaskFilter(tasks);
}

// Dailies are told by the row's active value, achievements by key numbers 2000 to 2999 alone, and
// quick tasks by a number from 3000 up with active 0. Visitor tasks are not in this list, so that
// type gives an empty result.
std::vector<std::string> TaskManager::GetCurTasksByType(TaskType type) {
  std::vector<std::string> keys;
  for (const std::string& key : GetCurTasks()) {
    const TaskTemplate* row = TaskTemplate::Tem(key);
    const int number = KeyNumber(key);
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

float TaskManager::GetProgress(const TaskTemplate& row) {
  return GetNumByCondition(std::string(row.execute_condition), row.execute_id, row.execute_id2);
}

bool TaskManager::IsComplete(const TaskTemplate& row) {
  // Reaching the target is enough: 10 of 10 is complete.
  return GetProgress(row) >= static_cast<float>(GetExecute_value(row));
}

std::string TaskManager::GetTaskDes(const TaskTemplate& row) {
  const std::string text = Localization::Get(std::to_string(row.Des));
  return row.isFormat ? Localization::Format(text, {std::to_string(row.execute_value)}) : text;
}

// Completion is not tested and no reward is paid here; both are left to the caller. The answer
// tells whether the key was open.
bool TaskManager::TaskGetReward(const std::string& taskKey, bool /*isFast*/) {
  std::vector<std::string>& tasks = GetCurTasks();
  const auto open = std::find(tasks.begin(), tasks.end(), taskKey);
  if (open == tasks.end()) {
    Debuger::LogWarning("task " + taskKey + " is not open; nothing to claim");
    return false;
  }
  // Removed before the successors are appended, since appending may reallocate the list and leave
  // the iterator dangling.
  tasks.erase(open);
  UserDataManager& store = UserDataManager::instance();
  // Only this key is noted as claimed; for the others, leaving the open list is the whole record.
  if (taskKey == kDailyAllKey) {
    List<std::string>& claimed = store.CurTasks_complete();
    if (!claimed) claimed.emplace();
    claimed->push_back(taskKey);
  }
  if (taskKey == kRateKey) Common::ShowFirstTimeRate();
  for (const TaskTemplate* row : TaskTemplate::Dic()) {
    // The parent number is compared as text, so claiming "3001" opens each row whose parent_task
    // is 3001, however many there are.
    if (std::to_string(row->parent_task) != taskKey) continue;
    // The saved list itself, looked up again (a counter's setter may have read it
    // meanwhile), and not through GetCurTasks: emptied by this claim, it would be
    // rebuilt before its successors join it.
    UserDataManager::instance().CurTasks()->emplace_back(row->key);
    RestartCounter(*row);
  }
  return true;
}

// Resets what the opened task counts from its start, so that it begins at 0. Conditions without a
// branch here, such as "star" or "monk", keep their value, and a task on them can be complete the
// moment it opens.
void TaskManager::RestartCounter(const TaskTemplate& opened) {
  UserDataManager& store = UserDataManager::instance();
  const std::string_view condition = opened.execute_condition;
  if (condition == "out") {
    store.SetCurCustomerNum(0);
  } else if (condition == "farmFast") {
    // The item is saved along with the fresh count, taken from the opened row's execute_id.
    store.SetCurCustomerFarmNum(0);
    store.SetCurCustomerFarm_itemId(opened.execute_id);
  } else if (condition == "tower1Fast") {
    store.SetCurCustomerTower1(0);
  } else if (condition == "tower2Fast") {
    store.SetCurCustomerTower2(0);
  } else if (condition == "tower3Fast") {
    store.SetCurCustomerTower3(0);
  } else if (condition == "giftFast") {
    store.SetCurSendGiftNum(0);
  } else if (condition == "begFast") {
    store.SetCurBegNum(0);
  } else if (condition == "begFastSolo") {
    store.SetCurBegSoloNum(0);
  } else if (condition == "getItem") {
    store.SetCurGetAssignItemNum(0);
    store.SetAssignItemId(opened.execute_id);
    Debuger::Log("the quick task now counts item " + std::to_string(opened.execute_id));
  }
}

void TaskManager::CheckRed() {
  UserDataManager& store = UserDataManager::instance();
  bool red = false;
  const List<std::string>& saved = store.CurTasks();
  // Reads the save directly instead of through GetCurTasks, so looking for the dot does not
  // rebuild an empty list.
  if (saved && !saved->empty()) {
    const std::vector<std::string> claimed = store.CurTasks_complete().value_or(std::vector<std::string>{});
    // A copy: reporting a first completion may not change the list, but a counter's
    // setter run from here could.
    const std::vector<std::string> open = *saved;
    for (const std::string& key : open) {
      const TaskTemplate* row = TaskTemplate::Tem(key);
      // Keys without a table row, already claimed or still unfinished are passed over.
      if (!row || Holds(claimed, key) || !IsComplete(*row)) continue;
      // Quick tasks, numbered from 3000, do not light the dot, but their completion is still
      // tracked below.
      if (KeyNumber(key) < 3000) red = true;
      if (!store.IsSentedTaskKeys(key)) FendrakeHelper::Track("task", {key, 3, store.CumulativeTime()});
    }
  }
  if (CheckCustomerTaskRed()) red = true;
  // Sent on every check, also with false, so that a dot lit earlier can go out again.
  EventMgr::Notify(EventUtil::onFlushTaskRed, red);
}
