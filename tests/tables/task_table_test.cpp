/*
 * Checks the task table's data in three key ranges: 1 to 8, 2001 to 2060 and 3001 to 3299. The
 * rows of the two upper ranges are linked by parent_task, where a successor's key is one above its
 * parent's, so the loops can follow a chain by counting. The last test replays the 3001 chain
 * against the equipment and room tables, carrying owned pieces, unlocked rooms and stars from task
 * to task, which makes the order of the rows matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/equipment_template.h"
#include "tables/room_template.h"
#include "tables/task_template.h"
#include "tests/tables/cells.h"

namespace {

// The key must exist: a missing row would be a null pointer, and the result is dereferenced at
// once. Loops that cannot assume this call Tem and assert first.
const TaskTemplate& Task(int key) { return *TaskTemplate::Tem(key); }

TEST(TaskTable, DailyTasksAndAchievementChains) {
  for (int key = 1; key <= 8; ++key) {
    const TaskTemplate& task = Task(key);
    EXPECT_EQ(task.Name, 0) << key;
    EXPECT_EQ(task.parent_task, 0) << key;
    EXPECT_EQ(task.active, 1) << key;
    EXPECT_EQ(task.execute_id + task.execute_id2, 0) << key;
    // Task 1 is the one daily task expected to have isFormat off.
    EXPECT_EQ(task.isFormat, key != 1) << key;
    EXPECT_EQ(task.Des, 8115 + key) << key;
  }
  EXPECT_EQ(Task(1).value, "2,5");
  EXPECT_EQ(Task(2).execute_value, 300);

  // Chain heads, each followed by its successors of the same name, description and condition.
  const int heads[] = {2001, 2007, 2013, 2019, 2025, 2030, 2035, 2041, 2046, 2051, 2056};
  const char* conditions[] = {"star",      "money",     "outAll",    "room",     "monk",     "upFarmAll",
                              "begAll",    "ad",        "tower3All", "tower2All", "tower1All"};
  std::set<int> headSet(std::begin(heads), std::end(heads));
  // Starts below zero because the first key, 2001, is itself a head and raises it to 0 before it
  // is used as an index. At 2030, the sixth head, it becomes 5, which gives "upFarmAll", name 8135
  // and description 8155.
  int chain = -1;
  for (int key = 2001; key <= 2060; ++key) {
    const TaskTemplate& task = Task(key);
    if (headSet.contains(key)) {
      ++chain;
      EXPECT_EQ(task.parent_task, 0) << key;
    } else {
      EXPECT_EQ(task.parent_task, key - 1) << key;
      EXPECT_EQ(task.Name, Task(key - 1).Name) << key;
      EXPECT_EQ(task.Des, Task(key - 1).Des) << key;
      // Targets must rise strictly along a chain; two equal steps fail.
      EXPECT_GT(task.execute_value, Task(key - 1).execute_value) << key;
    }
    EXPECT_EQ(task.execute_condition, conditions[chain]) << key;
    EXPECT_EQ(task.Name, 8130 + chain) << key;
    EXPECT_EQ(task.Des, 8150 + chain) << key;
    EXPECT_TRUE(task.isFormat) << key;
    EXPECT_EQ(task.active, 0) << key;
    EXPECT_EQ(task.value.substr(0, 2), "1,") << key;
  }
  EXPECT_EQ(Task(2006).value, "1,10000");
  EXPECT_EQ(Task(2012).execute_value, 10000000);
  EXPECT_EQ(Task(2040).value, "1,100000");
  // 2006 closes the first chain: 2007 is a head, and no row in the table may name 2006 as its
  // parent.
  for (const TaskTemplate* task : TaskTemplate::Lis()) EXPECT_NE(task->parent_task, 2006);
}

TEST(TaskTable, FirstListHoldsDailyTasksChainHeadsAndTheFirstQuickTask) {
  // Rows without a parent are 8 daily tasks, 11 chain heads and 3001, which makes 20. Table order
  // puts 3001 last, since the later quick tasks all have parents.
  std::vector<std::string> open;
  for (const TaskTemplate* task : TaskTemplate::Lis()) {
    if (task->parent_task == 0) open.emplace_back(task->key);
  }
  EXPECT_EQ(open.size(), 20u);  // before two of "2".."7" are dealt away: 18 remain
  EXPECT_EQ(open.back(), "3001");
}

TEST(TaskTable, QuickTaskChainRunsWithoutAGap) {
  // The assertion comes before any field is read, so a hole in the keys stops the test cleanly.
  // Name and description ids advance with the key: 3001 has 8201 and 8501, 3299 has 8499 and 8799.
  for (int key = 3001; key <= 3299; ++key) {
    const TaskTemplate* task = TaskTemplate::Tem(key);
    ASSERT_NE(task, nullptr) << key;
    EXPECT_EQ(task->parent_task, key == 3001 ? 0 : key - 1);
    EXPECT_EQ(task->Name, 8200 + key - 3000);
    EXPECT_EQ(task->Des, 8500 + key - 3000);
    EXPECT_FALSE(task->isFormat);
    EXPECT_EQ(task->active, 0);
    std::vector<std::string> reward = SplitCell(task->value, ',');
    ASSERT_EQ(reward.size(), 2u) << key;
    EXPECT_GT(ParseInt(reward[1]), 0) << key;
  }
  // The complete set of condition words allowed in this chain; a task with a new word fails until
  // the word is added here.
  const std::set<std::string> vocabulary = {"buyEquip", "buyRoom", "out", "farmFast", "getItem", "begFastSolo",
                                            "begFast", "farmLv", "tower1Fast", "tower2Fast", "giftFast"};
  for (int key = 3001; key <= 3299; ++key) {
    const TaskTemplate& task = Task(key);
    EXPECT_TRUE(vocabulary.contains(std::string(task.execute_condition))) << key;
    // For the two purchase conditions execute_id is a key into another table, so it must find a
    // row there, and the count is always one.
    if (task.execute_condition == "buyEquip") {
      EXPECT_EQ(task.execute_value, 1) << key;
      EXPECT_NE(EquipmentTemplate::Tem(task.execute_id), nullptr) << key;
    } else if (task.execute_condition == "buyRoom") {
      EXPECT_EQ(task.execute_value, 1) << key;
      EXPECT_NE(RoomTemplate::Tem(task.execute_id), nullptr) << key;
    }
  }
}

TEST(TaskTable, QuickTasksNameTheirTargets) {
  struct Case {
    int key;
    const char* condition;
    int value, id, id2;
  };
  // Covers each word of the vocabulary above at least once. Among these samples only the getItem
  // tasks use the second id.
  const Case cases[] = {
      {3001, "buyEquip", 1, 10601, 0}, {3002, "buyRoom", 1, 2, 0},    {3003, "out", 3, 0, 0},
      {3015, "farmFast", 1, 30, 0},    {3018, "getItem", 2, 30, 1},   {3024, "buyEquip", 1, 20801, 0},
      {3027, "begFastSolo", 1, 0, 0},  {3030, "buyEquip", 1, 40102, 0}, {3033, "begFast", 1, 0, 0},
      {3038, "farmLv", 1, 2, 0},       {3042, "tower1Fast", 1, 0, 0}, {3045, "giftFast", 1, 0, 0},
      {3069, "tower2Fast", 1, 0, 0},   {3138, "getItem", 1, 48, 2},   {3151, "buyEquip", 1, 11303, 0},
      {3298, "buyEquip", 1, 51703, 0}, {3299, "out", 40, 0, 0},
  };
  for (const Case& c : cases) {
    const TaskTemplate& task = Task(c.key);
    EXPECT_EQ(task.execute_condition, c.condition) << c.key;
    EXPECT_EQ(task.execute_value, c.value) << c.key;
    EXPECT_EQ(task.execute_id, c.id) << c.key;
    EXPECT_EQ(task.execute_id2, c.id2) << c.key;
  }
}

TEST(TaskTable, QuickTaskRewardsAreTheQuotedOnes) {
  // Runs of coin rewards: first key, last key, first amount, step.
  struct Run {
    int first, last, amount, step;
  };
  // Single keys have step 0. Amounts do not always rise: 3250 gives 11000, while 3252 starts again
  // at 10850.
  const Run runs[] = {
      {3001, 3024, 20, 20},   {3026, 3043, 500, 20},  {3045, 3055, 1000, 50}, {3056, 3056, 1520, 0},
      {3057, 3057, 1550, 0},  {3058, 3058, 1600, 0},  {3059, 3059, 1650, 0},  {3061, 3070, 2000, 50},
      {3071, 3071, 2480, 0},  {3072, 3072, 2500, 0},  {3073, 3080, 2550, 50}, {3081, 3081, 2920, 0},
      {3082, 3082, 2950, 0},  {3083, 3099, 3000, 50}, {3100, 3100, 3830, 0},  {3101, 3101, 3850, 0},
      {3102, 3105, 3900, 50}, {3106, 3106, 4080, 0},  {3107, 3107, 4100, 0},  {3108, 3111, 4150, 50},
      {3112, 3112, 4330, 0},  {3113, 3113, 4350, 0},  {3114, 3119, 4400, 50}, {3120, 3120, 4680, 0},
      {3121, 3121, 4700, 0},  {3122, 3131, 4750, 50}, {3132, 3132, 5230, 0},  {3133, 3133, 5250, 0},
      {3134, 3137, 5300, 50}, {3138, 3138, 5480, 0},  {3139, 3139, 5500, 0},  {3140, 3151, 5550, 50},
      {3152, 3152, 6130, 0},  {3153, 3153, 6150, 0},  {3154, 3250, 6200, 50}, {3251, 3251, 11100, 0},
      {3252, 3255, 10850, 50}, {3256, 3256, 11100, 0}, {3257, 3260, 10850, 50}, {3261, 3261, 11100, 0},
      {3262, 3265, 10850, 50}, {3266, 3266, 11100, 0}, {3267, 3299, 10850, 50},
  };
  // The three rewards that do not begin with "1,"; their keys fall in the gaps between the runs.
  std::map<int, std::string> expected = {{3025, "11,2"}, {3044, "40,1"}, {3060, "40,1"}};
  for (const Run& run : runs) {
    for (int key = run.first; key <= run.last; ++key) {
      // For the first run, 3001 gives 20 + 20 * 0 = 20 and 3024 gives 20 + 20 * 23 = 480.
      expected[key] = "1," + std::to_string(run.amount + run.step * (key - run.first));
    }
  }
  // Keys 3001 to 3299 are 299 in number, so a gap between runs leaves the map short and stops the
  // test here.
  ASSERT_EQ(expected.size(), 299u);
  for (const auto& [key, reward] : expected) EXPECT_EQ(Task(key).value, reward) << key;
  EXPECT_EQ(Task(3250).value, "1,11000");
  EXPECT_EQ(Task(3299).value, "1,12450");
}

// Walking the chain in order: each purchase is of a room already unlocked, of a slot whose
// prerequisite and lower level are owned, and needs no more stars than the walk has earned
// (starting from the first cushion, bought during the tutorial).
TEST(TaskTable, QuickTaskChainCanBeWalked) {
  // Maps the leading part of an equipment key, key / 10000, to the room row that must be unlocked
  // first: 20801 gives 2, which needs room row 3. Prefixes without an entry, such as 6, make at()
  // throw, so the test fails rather than skipping the check.
  const std::map<int, int> stepOfRoom = {{1, 1}, {2, 3}, {3, 6}, {4, 2}, {5, 9},
                                         {7, 10}, {9, 11}, {11, 13}, {12, 15}, {13, 16}};
  std::set<int> owned;
  std::set<int> steps = {1};
  // Default pieces count as owned from the start, so they can serve as prerequisites or lower
  // levels without a purchase.
  for (const EquipmentTemplate* row : EquipmentTemplate::Lis()) {
    if (row->isdefault == 1) owned.insert(ParseInt(row->key));
  }
  int stars = 0;
  // Checks one purchase and then records it. The last two digits are the level: 10601 is a first
  // level and looks at unlockNeed, while 40102 requires 40101. The star check must precede the
  // addition, or a piece could pay for its own requirement. Stars are a threshold and not a price,
  // so nothing is subtracted.
  auto buy = [&](int key) {
    const EquipmentTemplate* row = EquipmentTemplate::Tem(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_TRUE(steps.contains(stepOfRoom.at(key / 10000))) << key << " is in a room not yet unlocked";
    if (key % 100 == 1) {
      EXPECT_TRUE(row->unlockNeed == 0 || owned.contains(row->unlockNeed)) << key << " before its prerequisite";
    } else {
      EXPECT_TRUE(owned.contains(key - 1)) << key << " before its lower level";
    }
    EXPECT_LE(row->pointneed, stars) << key;
    owned.insert(key);
    stars += row->getPoint;
  };
  buy(10501);
  for (int key = 3001; key <= 3299; ++key) {
    const TaskTemplate& task = Task(key);
    if (task.execute_condition == "buyEquip") {
      buy(task.execute_id);
    } else if (task.execute_condition == "buyRoom") {
      const RoomTemplate* step = RoomTemplate::Tem(task.execute_id);
      // The room's own prerequisite is checked before the room is added. Task 3002 adds row 2,
      // which later lets 40102 pass, because prefix 4 maps to row 2.
      EXPECT_TRUE(steps.contains(step->needUnlock)) << key;
      steps.insert(task.execute_id);
      stars += step->addStar;
    }
  }
}

}  // namespace
