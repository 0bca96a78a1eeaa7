#pragma once
// What a task row, the daily top bar and the quick-task panel show of a task's progress:
// the bar's fill and "done" or "shown/target" in whole digits.
#include <string>

#include "frame/save/item_data.h"
#include "tables/task_template.h"

namespace engine {
class GameObject;
}

struct TaskProgressView {
  float progress = 0;
  int target = 0;
  bool complete = false;
  float fill = 0;
  std::string label;  // "5083" (done) or "{0}/{1}"
};

TaskProgressView ViewOfTask(const TaskTemplate& row);
TaskProgressView ViewOfCount(float progress, int target);
// The row's reward, "item,count"; an empty stack when the cell is not of that form.
ItemData RewardOfTask(const TaskTemplate& row);
// Shows the item's icon on an image object (icon atlas).
void ShowItemIcon(engine::GameObject* icon, const std::string& itemId);
