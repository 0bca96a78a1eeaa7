/*
 * Walks the rows of the tables and checks that what a cell names can be found: items, texts and
 * rows of other tables. The first two tests send cells to a References object, which notes each
 * broken name instead of failing at once, and then fail at the end with the whole list. The later
 * tests assert row by row. A new column that holds an id needs a call here with the reader that
 * matches its cell format.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/beg_template.h"
#include "tables/duty_template.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/fluid_template.h"
#include "tables/guide_template.h"
#include "tables/item_template.h"
#include "tables/main_template.h"
#include "tables/miner_template.h"
#include "tables/monk_eat_template.h"
#include "tables/monk_quality_template.h"
#include "tables/monk_template.h"
#include "tables/plot_template.h"
#include "tables/room_template.h"
#include "tables/studio_template.h"
#include "tables/task_template.h"
#include "tests/tables/cells.h"
#include "tests/tables/faults.h"
#include "tests/tables/text_key_catalogue.h"

namespace {

// Collects every reference of the tables with where it was found.
class References {
 public:
  // "id,count" or "0" for none.
  void ItemCost(std::string_view cell, const std::string& where) {
    // Only "0" stands for no cost here; an empty cell goes on and is reported as malformed.
    if (cell == "0") return;
    std::vector<std::string> pieces = SplitCell(cell, ',');
    // Guards pieces[0] and demands both halves: "1,8000" gives "1" and "8000", while a bare "1" is
    // a fault. The count itself is not read.
    if (pieces.size() != 2) {
      faults.push_back(where + " malformed cost '" + std::string(cell) + "'");
      return;
    }
    Item(pieces[0], where);
  }
  // "id:count" pairs separated by ","; empty for none.
  void ItemList(std::string_view cell, const std::string& where) {
    // Here empty is the mark for none; a "0" would split into one piece and be reported as
    // malformed.
    if (cell.empty()) return;
    for (const std::string& pair : SplitCell(cell, ',')) {
      std::vector<std::string> pieces = SplitCell(pair, ':');
      if (pieces.size() != 2) {
        faults.push_back(where + " malformed pair '" + pair + "'");
        // Skips the broken pair only, so the rest of the cell is still checked.
        continue;
      }
      Item(pieces[0], where);
    }
  }
  // Item ids separated by ","; empty for none.
  void ItemIds(std::string_view cell, const std::string& where) {
    if (cell.empty()) return;
    for (const std::string& id : SplitCell(cell, ',')) Item(id, where);
  }
  // The three cell readers end here. Tem returns null for a key no item row has, and the fault
  // keeps the id as the cell spelled it.
  void Item(std::string_view id, const std::string& where) {
    if (ItemTemplate::Tem(id) == nullptr) faults.push_back(where + " names no item '" + std::string(id) + "'");
  }
  // A text key, or 0 / "0" / "" where a row has no text.
  void Text(std::string_view key, const std::string& where) {
    if (key.empty() || key == "0") return;
    if (!IsTextKey(key)) faults.push_back(where + " names no text '" + std::string(key) + "'");
  }
  // For columns that hold the key as a number: 7007 is looked up as "7007", and 0 becomes "0",
  // which the other overload takes as no text.
  void Text(int key, const std::string& where) { Text(std::to_string(key), where); }

  std::vector<std::string> faults;
};

// For table "Duty", key "15" and column "item" this gives "Duty 15 item", the start of a fault
// line.
std::string Where(const char* table, std::string_view key, const char* column) {
  return std::string(table) + " " + std::string(key) + " " + column;
}

TEST(ReferentialIntegrity, EveryItemOfACostOrRewardExists) {
  References refs;
  for (const EquipmentTemplate* r : EquipmentTemplate::Lis()) {
    refs.ItemCost(r->itemneed1, Where("Equipment", r->key, "itemneed1"));
    refs.ItemCost(r->itemneed2, Where("Equipment", r->key, "itemneed2"));
    refs.ItemCost(r->itemneed3, Where("Equipment", r->key, "itemneed3"));
  }
  for (const DutyTemplate* r : DutyTemplate::Lis()) {
    // The eight columns share the label "item", so a fault tells the row and the bad value but not
    // the column.
    for (std::string_view cell : {r->inItem1, r->inItem2, r->inItem3, r->inItem4, r->outItem1, r->outItem2,
                                  r->outItem3, r->outItem4}) {
      refs.ItemCost(cell, Where("Duty", r->key, "item"));
    }
  }
  for (const PlotTemplate* r : PlotTemplate::Lis()) {
    refs.ItemCost(r->rewardA, Where("Plot", r->key, "rewardA"));
    refs.ItemCost(r->rewardB, Where("Plot", r->key, "rewardB"));
  }
  for (const TaskTemplate* r : TaskTemplate::Lis()) {
    // ItemCost takes "0" as no cost and says nothing, so a task without a reward has to be caught
    // here.
    EXPECT_NE(r->value, "0") << r->key;
    refs.ItemCost(r->value, Where("Task", r->key, "value"));
    // execute_id is checked as an item id under these two conditions alone; under others the
    // number is not looked up.
    if (r->execute_condition == "farmFast" || r->execute_condition == "getItem") {
      refs.Item(std::to_string(r->execute_id), Where("Task", r->key, "execute_id"));
    }
  }
  for (const ItemTemplate* r : ItemTemplate::Lis()) {
    refs.ItemList(r->kitchenNeedItem, Where("Item", r->key, "kitchenNeedItem"));
    refs.ItemList(r->workshopNeedItem, Where("Item", r->key, "workshopNeedItem"));
  }
  for (const MonkEatTemplate* r : MonkEatTemplate::Lis()) refs.ItemList(r->needItem, Where("MonkEat", r->key, "needItem"));
  for (const BegTemplate* r : BegTemplate::Lis()) {
    // rewardSuc holds pairs such as "61:3" and rewardShow bare ids, hence two readers; swapped,
    // they would report good cells.
    refs.ItemList(r->rewardSuc, Where("Beg", r->key, "rewardSuc"));
    refs.ItemIds(r->rewardShow, Where("Beg", r->key, "rewardShow"));
  }
  for (const FluidTemplate* r : FluidTemplate::Lis()) {
    refs.ItemList(r->taskNeed, Where("Fluid", r->key, "taskNeed"));
    refs.ItemList(r->taskReward, Where("Fluid", r->key, "taskReward"));
    refs.ItemList(r->reward, Where("Fluid", r->key, "reward"));
  }
  for (const MinerTemplate* r : MinerTemplate::Lis()) {
    refs.ItemIds(r->drop1, Where("Miner", r->key, "drop1"));
    refs.ItemIds(r->drop2, Where("Miner", r->key, "drop2"));
    refs.ItemIds(r->drop3, Where("Miner", r->key, "drop3"));
  }
  EXPECT_TRUE(refs.faults.empty()) << JoinFaults(refs.faults);
}

// Some columns keep their key as a number and some as text; overload resolution picks the matching
// Text.
TEST(ReferentialIntegrity, EveryTextKeyIsInTheCatalogue) {
  References refs;
  for (const RoomTemplate* r : RoomTemplate::Lis()) refs.Text(r->roomName, Where("Room", r->key, "roomName"));
  for (const EquipmentTemplate* r : EquipmentTemplate::Lis()) {
    refs.Text(r->nameid, Where("Equipment", r->key, "nameid"));
    refs.Text(r->desid, Where("Equipment", r->key, "desid"));
    refs.Text(r->fathername, Where("Equipment", r->key, "fathername"));
  }
  for (const ItemTemplate* r : ItemTemplate::Lis()) {
    refs.Text(r->item_name, Where("Item", r->key, "item_name"));
    refs.Text(r->item_des, Where("Item", r->key, "item_des"));
    refs.Text(r->item_use, Where("Item", r->key, "item_use"));
    refs.Text(r->item_source, Where("Item", r->key, "item_source"));
  }
  for (const MonkTemplate* r : MonkTemplate::Lis()) {
    refs.Text(r->name, Where("Monk", r->key, "name"));
    refs.Text(r->des, Where("Monk", r->key, "des"));
    // Rows 11 to 18 hold "0" in all three, which Text lets pass.
    for (std::string_view remark : {r->farmString1, r->farmString2, r->farmString3}) {
      refs.Text(remark, Where("Monk", r->key, "farmString"));
    }
  }
  for (const MonkQualityTemplate* r : MonkQualityTemplate::Lis()) refs.Text(r->name, Where("MonkQuality", r->key, "name"));
  for (const FluidTemplate* r : FluidTemplate::Lis()) {
    refs.Text(r->name, Where("Fluid", r->key, "name"));
    for (std::string_view key : {r->des, r->talkEnter, r->talkLeave, r->talkComplete}) {
      refs.Text(key, Where("Fluid", r->key, "talk"));
    }
    // The cell is a comma list and Text looks up one key at a time, so it has to be split first.
    for (const std::string& key : SplitCell(r->talkTask, ',')) refs.Text(key, Where("Fluid", r->key, "talkTask"));
  }
  for (const BegTemplate* r : BegTemplate::Lis()) {
    refs.Text(r->name, Where("Beg", r->key, "name"));
    refs.Text(r->des, Where("Beg", r->key, "des"));
    refs.Text(r->title, Where("Beg", r->key, "title"));
  }
  for (const FarmTemplate* r : FarmTemplate::Lis()) refs.Text(r->name, Where("Farm", r->key, "name"));
  for (const StudioTemplate* r : StudioTemplate::Lis()) refs.Text(r->name, Where("Studio", r->key, "name"));
  for (const TaskTemplate* r : TaskTemplate::Lis()) {
    refs.Text(r->Name, Where("Task", r->key, "Name"));
    refs.Text(r->Des, Where("Task", r->key, "Des"));
  }
  for (const MainTemplate* r : MainTemplate::Lis()) {
    refs.Text(r->Name, Where("Main", r->key, "Name"));
    refs.Text(r->des, Where("Main", r->key, "des"));
  }
  for (const PlotTemplate* r : PlotTemplate::Lis()) {
    refs.Text(r->name, Where("Plot", r->key, "name"));
    for (const std::string& key : SplitCell(r->talks, ',')) refs.Text(key, Where("Plot", r->key, "talks"));
    refs.Text(r->question, Where("Plot", r->key, "question"));
    refs.Text(r->ansA, Where("Plot", r->key, "ansA"));
    refs.Text(r->ansB, Where("Plot", r->key, "ansB"));
  }
  for (const GuideTemplate* r : GuideTemplate::Lis()) {
    refs.Text(r->desStringId, Where("Guide", r->key, "desStringId"));
    refs.Text(r->tipStringId, Where("Guide", r->key, "tipStringId"));
  }
  EXPECT_TRUE(refs.faults.empty()) << JoinFaults(refs.faults);
}

// Story talks and questions must fill one block of keys: consecutive within a scene, the question
// right after the scene's last talk, and no key shared between scenes.
TEST(ReferentialIntegrity, StoryTalkKeysAreEachUsedOnce) {
  std::map<int, int> uses;
  for (const PlotTemplate* scene : PlotTemplate::Lis()) {
    std::vector<std::string> talks = SplitCell(scene->talks, ',');
    // Must stop the test here, since talks.back() below needs at least one element.
    ASSERT_FALSE(talks.empty()) << scene->key;
    for (std::size_t i = 1; i < talks.size(); ++i) {
      EXPECT_EQ(ParseInt(talks[i]), ParseInt(talks[i - 1]) + 1) << scene->key << " talks are not consecutive";
    }
    for (const std::string& talk : talks) ++uses[ParseInt(talk)];
    if (scene->question != 0) {
      EXPECT_EQ(scene->question, ParseInt(talks.back()) + 1) << scene->key;
      ++uses[scene->question];
    }
  }
  // 9918 - 9500 + 1 = 419, so this size together with the two ends proves there is no gap. It is
  // an assert because begin() of an empty map must not be read.
  ASSERT_EQ(uses.size(), 419u);
  EXPECT_EQ(uses.begin()->first, 9500);
  EXPECT_EQ(uses.rbegin()->first, 9918);
  // The map's size counts a repeated key once, so sharing shows only in these counts.
  for (const auto& [key, count] : uses) EXPECT_EQ(count, 1) << key;
}

TEST(ReferentialIntegrity, KeysNamedAcrossTablesExist) {
  for (const MonkTemplate* monk : MonkTemplate::Lis()) {
    // Unlike the links further down, quality and lock_roomID have no 0 for none, so each row must
    // resolve.
    EXPECT_NE(MonkQualityTemplate::Tem(monk->quality), nullptr) << monk->key;
  }
  for (const MainTemplate* event : MainTemplate::Lis()) {
    EXPECT_NE(RoomTemplate::Tem(event->lock_roomID), nullptr) << event->key;
  }
  for (const PlotTemplate* scene : PlotTemplate::Lis()) {
    // 0 means no earlier scene, as in scenes 1 and 35, and is let through without a lookup.
    EXPECT_TRUE(scene->precondition == 0 || PlotTemplate::Tem(scene->precondition) != nullptr) << scene->key;
  }
  for (const GuideTemplate* step : GuideTemplate::Lis()) {
    EXPECT_TRUE(step->nextGoOn == 0 || GuideTemplate::Tem(step->nextGoOn) != nullptr) << step->key;
  }
  for (const TaskTemplate* task : TaskTemplate::Lis()) {
    EXPECT_TRUE(task->parent_task == 0 || TaskTemplate::Tem(task->parent_task) != nullptr) << task->key;
  }
}

TEST(TextKeyCatalogue, HoldsExactlyTheCataloguedKeys) {
  struct Case {
    std::string_view key;
    bool listed;
  };
  // Probes the edges of the listed ranges: 105 is in and 106 out, 1080 in and 1081 out, 9918 in
  // and 9919 out. "0100" is refused although it would parse to 100, so the spelling counts and not
  // the number.
  const Case cases[] = {{"100", true},  {"105", true},   {"106", false}, {"1080", true}, {"1081", false},
                        {"9918", true}, {"9919", false}, {"0", false},   {"", false},    {"0100", false},
                        {"-100", false}, {"5018", false}, {"5291", true}};
  for (const Case& c : cases) EXPECT_EQ(IsTextKey(c.key), c.listed) << c.key;
}

}  // namespace
