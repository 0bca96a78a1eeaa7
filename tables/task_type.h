#pragma once

// Kinds of task; TaskTemplate holds the first three, the visitor kinds their own.
enum class TaskType {
  daily = 1,
  achievement = 2,
  fast = 3,  // the quick-task chain
  customer = 4,
};
