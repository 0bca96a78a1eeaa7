#pragma once
// The player's tasks: the daily tasks (renewed every day), the achievement lines and the
// quick-task chain, whose open keys, claimed marks and counters all live in the save
// record; progress is measured from the counters whenever it is asked for. Claiming
// closes a task and opens its successors; the screens pay the reward. The other half,
// the visitor kinds' tasks and levels, is in customer_tasks.cpp.
#include <string>
#include <vector>

#include "frame/save/activity_data.h"
#include "frame/singletons/base_singleton.h"
#include "tables/task_template.h"
#include "tables/task_type.h"

class TaskManager : public BaseSingleton<TaskManager> {
 public:
  // The highest task level of a visitor kind.
  static constexpr int CustomerMaxLv = 4;
  // The daily task that counts the other claimed dailies, and the quick step whose claim
  // asks for a rating.
  static constexpr const char* kDailyAllKey = "1";
  static constexpr const char* kRateKey = "3067";

  // First run: the open list from every root task, filtered.
  void Init();
  // The saved open list, the same object (changing it changes the save). A record
  // without one (an old save) gets the initial list; an empty list stays empty: once
  // every line is walked, only the daily renewal adds to it.
  std::vector<std::string>& GetCurTasks();
  // Removes two distinct daily keys among "2" to "7", drawn from the game's seeded
  // random source.
  void DayTaskFilter(std::vector<std::string>& tasks);
  // Drops every open daily key, appends the daily roots in table order, empties the
  // claimed list and filters.
  void ResetDailyTasks();
  // The open keys of one kind, in list order.
  std::vector<std::string> GetCurTasksByType(TaskType type);
  // Progress of a condition from the save's counters; an unknown name logs and gives 0.
  float GetNumByCondition(const std::string& condition, int id, int id2);
  float GetProgress(const TaskTemplate& row);
  bool IsComplete(const TaskTemplate& row);
  static int GetExecute_value(const TaskTemplate& row) { return row.execute_value; }
  // The localised description, with the target filled in when the row is a format.
  static std::string GetTaskDes(const TaskTemplate& row);
  // Closes an open task and opens its successors (restarting the counters they measure
  // since their start). A key that is not open changes nothing and answers false, so a
  // second claim of one task pays nothing and opens nothing twice.
  bool TaskGetReward(const std::string& taskKey, bool isFast);
  // The task dot (event 20): a complete daily or achievement that is not claimed, or a
  // visitor task that can be handed in. Reports each task's first completion once.
  void CheckRed();

  // ---- visitor tasks ----
  std::vector<CustomerTaskData>& CustomerTaskDatas();
  std::vector<std::string>& CurCustomerIds_Task();
  // The kind's record; created (level 0, no experience, no gift taken) when missing.
  CustomerTaskData& GetCTDataById(const std::string& kind);
  // The kind's level, 0 without a record; never creates one.
  int GetLv_CT(const std::string& kind);
  bool IsMax_CT(const std::string& kind) { return GetLv_CT(kind) >= CustomerMaxLv; }
  // The level as an index into the kind's per-level cells: a saved level outside 0 to
  // CustomerMaxLv is brought inside (logged).
  static int LevelIndex(int lv);
  // Whether an accepted visitor task can be handed in with what the bag holds.
  bool CheckCustomerTaskRed();
  // A passer-by of the kind was invited: counts toward the next offer and opens it.
  void AddCustomerClickCount(const std::string& kind);
  // The extra coins a visit of the kind pays at its level.
  float GetGainByCustomerId(const std::string& kind);
  int CustomerClickNumForTask() const { return customerClickNumForTask_; }

 private:
  std::vector<std::string> InitialList();
  void RestartCounter(const TaskTemplate& opened);

  int customerClickNumForTask_ = 0;
};
