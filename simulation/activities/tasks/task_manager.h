#pragma once
// The player's open tasks, first version: the open-task list, its daily renewal with the
// daily filter, and the red-dot event (off until task progress is counted). Counting
// progress by condition and claiming come with the task manager itself.
#include <string>
#include <vector>

#include "frame/singletons/base_singleton.h"
#include "tables/task_type.h"

class TaskManager : public BaseSingleton<TaskManager> {
 public:
  // First run: builds the open-task list.
  void Init();
  // The saved open list; built from every root task and filtered when missing or empty.
  std::vector<std::string>& GetCurTasks();
  // Removes two random daily keys among "2" to "7".
  void DayTaskFilter(std::vector<std::string>& tasks);
  // Drops every open daily key, appends the daily roots in table order, empties the
  // claimed list and filters.
  void ResetDailyTasks();
  // The open keys of one kind, in list order.
  std::vector<std::string> GetCurTasksByType(TaskType type);
  // Progress of a condition. Counted so far: "buyRoom" (1 once step id is unlocked),
  // "buyEquip" (1 once slot id of its room has level id mod 100) and "out" (visitors
  // invited since the quick step began); any other condition counts 0.
  float GetNumByCondition(const std::string& condition, int id, int id2);
  // Raises event 20 with whether any task can be claimed.
  void CheckRed();
};
