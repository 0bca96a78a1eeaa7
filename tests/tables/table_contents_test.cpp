/*
 * Pins the contents of the tables. The first test compares keys and row order with lists built by
 * the range helpers; the later ones check the rules that tie a row's cells to its key, plus some
 * cells taken by themselves. Several tests replay a lookup in a lambda that takes the first
 * fitting row of Lis(), so they rest on table order as well as on values. A change to a table's
 * rows has to be matched here, in the key lists and often in a rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/beg_template.h"
#include "tables/duty_template.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/fluid_template.h"
#include "tables/global_template.h"
#include "tables/guide_template.h"
#include "tables/item_template.h"
#include "tables/main_template.h"
#include "tables/miner_template.h"
#include "tables/monk_eat_template.h"
#include "tables/monk_quality_template.h"
#include "tables/monk_template.h"
#include "tables/plot_template.h"
#include "tables/room_template.h"
#include "tables/sound_template.h"
#include "tables/strings_template.h"
#include "tables/studio_template.h"
#include "tables/task_template.h"
#include "tests/tables/cells.h"

namespace {

// Follows the order of Lis(), so comparing the result checks order as well as presence.
template <class Table>
std::vector<std::string> TableKeys() {
  std::vector<std::string> keys;
  for (const Table* row : Table::Lis()) keys.emplace_back(row->key);
  return keys;
}

// Both ends are included. It appends, so a key list with gaps is built by one call per run; with
// first above last nothing is added.
void AddRange(std::vector<std::string>& keys, int first, int last) {
  for (int key = first; key <= last; ++key) keys.push_back(std::to_string(key));
}

// Joins without a separator, which lets one assertion cover several cells: three "0" cells give
// "000".
std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

std::vector<std::string> Range(int first, int last) {
  std::vector<std::string> keys;
  AddRange(keys, first, last);
  return keys;
}

// A key is room * 10000 + slot * 100 + level: room 1, slot 5, level 1 gives 10501, and room 13,
// slot 14, level 5 gives 131405. Levels run fastest, then slots, then rooms, and the table must
// list them that way.
std::vector<std::string> EquipmentKeys() {
  struct Room {
    int id, slots, levels;
  };
  // The five-level rooms have 93 slots and the three-level ones 29, so this makes 93 * 5 + 29 * 3
  // = 552 keys. Ids 6, 8 and 10 have no equipment rows.
  const Room rooms[] = {{1, 15, 5}, {2, 13, 5},  {3, 13, 5},  {4, 10, 3},  {5, 17, 5},
                        {7, 11, 3}, {9, 11, 5}, {11, 10, 5}, {12, 8, 3}, {13, 14, 5}};
  std::vector<std::string> keys;
  for (const Room& room : rooms) {
    for (int slot = 1; slot <= room.slots; ++slot) {
      AddRange(keys, room.id * 10000 + slot * 100 + 1, room.id * 10000 + slot * 100 + room.levels);
    }
  }
  return keys;
}

TEST(TableContents, EveryTableHasItsRowsInTableOrder) {
  // 3 + 59 = 62 items; keys 4 to 10 are not used.
  std::vector<std::string> items = Range(1, 3);
  AddRange(items, 11, 69);
  std::vector<std::string> begging = Range(1, 9);
  AddRange(begging, 101, 104);
  // Three runs of 8, 60 and 299 keys, 367 in all.
  std::vector<std::string> tasks = Range(1, 8);
  AddRange(tasks, 2001, 2060);
  AddRange(tasks, 3001, 3299);
  // These keys follow no numbering, so they are spelled out in table order.
  const std::vector<std::string> globals = {
      "initiate_coin", "initiate_diamond", "marketing_allCount", "marketing_ad_count", "ketouTime",
      "shuijiaoTime", "guideTrigger2", "guideTrigger3", "guideTrigger4", "addCustomCD1", "idleGuideCD",
      "minebeginTalkCD", "monkFormData", "formOutputCD", "monkBegData", "marketing_cd", "farmADSpeed",
      "farmADTime", "mainADCD", "addCustomerCdAD", "addCustomerTimeAD", "addMoneyNumAD", "offlineXishu",
      "offlineMaxSec", "kitchenDefaultGrid", "kitchenMaxGrid", "kitchenDeskCD", "kitchenDeskEatTime",
      "customerTaskNumMax", "customerTaskGetExp", "customerTaskTriggerClickNum", "adWakeupMonkNeedStar",
      "customerTaskNeedStar"};
  // rows is a count written down apart from expected, so a wrong range in a helper call shows
  // against it.
  struct Case {
    const char* table;
    std::vector<std::string> keys;
    std::size_t rows;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"RoomTemplate", TableKeys<RoomTemplate>(), 16, Range(1, 16)},
      {"GlobalTemplate", TableKeys<GlobalTemplate>(), 33, globals},
      {"EquipmentTemplate", TableKeys<EquipmentTemplate>(), 552, EquipmentKeys()},
      {"ItemTemplate", TableKeys<ItemTemplate>(), 62, items},
      {"SoundTemplate", TableKeys<SoundTemplate>(), 3, {"BGM:bg", "Common:sound_golden", "Common:button"}},
      {"StringsTemplate", TableKeys<StringsTemplate>(), 3, {"nextday", "thirdday", "fourthday"}},
      {"MonkTemplate", TableKeys<MonkTemplate>(), 18, Range(1, 18)},
      {"MonkQualityTemplate", TableKeys<MonkQualityTemplate>(), 3, Range(1, 3)},
      {"MonkEatTemplate", TableKeys<MonkEatTemplate>(), 4, Range(1, 4)},
      {"FluidTemplate", TableKeys<FluidTemplate>(), 22, Range(1, 22)},
      {"BegTemplate", TableKeys<BegTemplate>(), 13, begging},
      {"DutyTemplate", TableKeys<DutyTemplate>(), 15, Range(1, 15)},
      {"FarmTemplate", TableKeys<FarmTemplate>(), 10, Range(1, 10)},
      {"MinerTemplate", TableKeys<MinerTemplate>(), 9, Range(1, 9)},
      {"StudioTemplate", TableKeys<StudioTemplate>(), 4, Range(1, 4)},
      {"TaskTemplate", TableKeys<TaskTemplate>(), 367, tasks},
      {"MainTemplate", TableKeys<MainTemplate>(), 15, Range(1, 15)},
      {"PlotTemplate", TableKeys<PlotTemplate>(), 74, Range(1, 74)},
      {"GuideTemplate", TableKeys<GuideTemplate>(), 22, Range(1, 22)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.keys.size(), c.rows) << c.table;
    EXPECT_EQ(c.keys, c.expected) << c.table;
  }
}

TEST(RoomTable, StepsUnlockInKeyOrderAndShareTwoPictures) {
  std::vector<std::string> names;
  for (const RoomTemplate* row : RoomTemplate::Lis()) {
    // Each row names the key before its own: row 1 holds 0 and row 16 holds 15.
    EXPECT_EQ(row->needUnlock, ParseInt(row->key) - 1) << row->key;
    names.emplace_back(row->roomName);
  }
  // Texts do not follow key order (row 4 has 9009), so they are sorted before the comparison.
  // Sorting them as strings agrees with number order because the expected keys all have four
  // digits.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, Range(9001, 9016));  // each step has its own text
  EXPECT_EQ(RoomTemplate::Tem(4)->roomName, "9009");
  EXPECT_EQ(RoomTemplate::Tem(8)->iconName, "icon_scenes02_1");
  EXPECT_EQ(RoomTemplate::Tem(14)->iconName, "icon_scenes02_1");
  EXPECT_EQ(RoomTemplate::Tem(9)->iconName, RoomTemplate::Tem(16)->iconName);
  const RoomTemplate* last = RoomTemplate::Tem(16);
  EXPECT_EQ(last->lock_star, 1270);
  EXPECT_EQ(last->lock_needMoney, 220000);
  EXPECT_EQ(last->addStar, 24);
}

TEST(GlobalTable, ValuesAreThirtyTwoBitFloats) {
  // Fails the build if the column becomes a double, which would change the rounding checked below.
  static_assert(std::is_same_v<decltype(GlobalTemplate::goobal_num), float>);
  // Reads through the pointer without a null check, so the name must be one of the table's keys.
  auto value = [](const char* name) { return GlobalTemplate::Tem(name)->goobal_num; };
  // The f suffix matters: 0.0277 has no exact binary form, so a float compared with the double
  // literal would differ.
  EXPECT_EQ(value("offlineXishu"), 0.0277f);
  // Ten minutes away at 100 stars, computed in float as the reader does, pays 1662 coins.
  float stars = 100;
  float seconds = std::min(value("offlineMaxSec"), 600.0f);
  // On paper 600 * 2.77 is exactly 1662, and the cast truncates, so a product rounded to just
  // below that would pay 1661. The grouping of the factors is therefore part of the check.
  EXPECT_EQ(static_cast<int>(seconds * (value("offlineXishu") * stars)), 1662);
  EXPECT_EQ(value("initiate_coin"), 50.0f);
  EXPECT_EQ(value("marketing_allCount"), 50.0f);
  EXPECT_EQ(value("marketing_ad_count"), 35.0f);
  EXPECT_EQ(value("marketing_cd"), 40.0f);
  // 60 * 3 + 1 = 181, so the row holds 60.
  EXPECT_EQ(value("monkFormData") * 3 + 1, 181.0f);
  EXPECT_EQ(value("customerTaskNeedStar"), 76.0f);
  EXPECT_EQ(value("adWakeupMonkNeedStar"), 130.0f);
  EXPECT_EQ(GlobalTemplate::Tem("unknown"), nullptr);
}

TEST(ItemTable, RowsFollowTheirRules) {
  int kinds[6] = {};
  for (const ItemTemplate* item : ItemTemplate::Lis()) {
    EXPECT_EQ(item->icon, std::to_string(item->item_name)) << item->key;
    EXPECT_EQ(item->item_des, item->item_name + 2500) << item->key;
    // An item has at most one producer, and the three blocks below ask that the columns of a
    // producer it lacks stay blank.
    EXPECT_LE(item->isGetFromFarm + item->isGetFromKitchen + item->isGetFromWorkshop, 1) << item->key;
    // The check runs one way only: an item that does come from the farm may still leave a column
    // blank, as item 30 does with farmSpriteEnd.
    if (item->isGetFromFarm == 0) {
      EXPECT_TRUE(item->farmTime == 0 && item->needFarmLv == 0 && item->farmSpriteEnd.empty() &&
                  item->farmSpriteStart.empty())
          << item->key;
    }
    if (item->isGetFromKitchen == 0) {
      EXPECT_TRUE(item->kitchenTime == 0 && item->kitchenNeedLv == 0 && item->kitchenNeedItem.empty()) << item->key;
    }
    if (item->isGetFromWorkshop == 0) {
      EXPECT_TRUE(item->workshopTime == 0 && item->workshopNeedLv == 0 && item->workshopNeedItem.empty() &&
                  item->workshopNeedAtt == 0)
          << item->key;
    }
    // Values are whole numbers: 10 equals its floor, 10.5 would not.
    EXPECT_EQ(item->value, std::floor(item->value)) << item->key;
    // An assert, because type indexes the six counters next and any other number would write
    // outside them.
    ASSERT_TRUE(item->type >= 0 && item->type <= 5) << item->key;
    ++kinds[item->type];
  }
  EXPECT_EQ(kinds[1], 6);  // the gifts 40-45
  // 4 lies in the gap after 3, and 70 is just past the last key.
  EXPECT_EQ(ItemTemplate::Tem("4"), nullptr);
  EXPECT_EQ(ItemTemplate::Tem("70"), nullptr);
  EXPECT_EQ(ItemTemplate::Lis().back()->key, "69");
  const ItemTemplate* clay = ItemTemplate::Tem("30");
  EXPECT_EQ(clay->farmTime, 1);
  EXPECT_TRUE(clay->farmSpriteEnd.empty());
  EXPECT_EQ(ItemTemplate::Tem("65")->workshopNeedItem, "58:3,69:1");
  EXPECT_EQ(ItemTemplate::Tem("52")->kitchenNeedItem, "14:3,37:1");
  EXPECT_EQ(ItemTemplate::Tem("44")->attId, 2);
  EXPECT_EQ(ItemTemplate::Tem("56")->value, 10.0f);
}

// Each production list, sorted by its time as the farm, kitchen and studio sort it.
TEST(ItemTable, ProductionListsHaveOneOrder) {
  // flag and time are callables so that one loop can serve three producers, each with its own
  // columns.
  struct Case {
    std::function<int(const ItemTemplate&)> flag;
    std::function<int(const ItemTemplate&)> time;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {[](const ItemTemplate& i) { return i.isGetFromFarm; }, [](const ItemTemplate& i) { return i.farmTime; },
       {"30", "11", "12", "46", "16", "47", "18", "19", "14", "15", "17", "13"}},
      {[](const ItemTemplate& i) { return i.isGetFromKitchen; }, [](const ItemTemplate& i) { return i.kitchenTime; },
       {"48", "49", "50", "51", "37", "53", "52", "68", "54", "55", "56"}},
      {[](const ItemTemplate& i) { return i.isGetFromWorkshop; },
       [](const ItemTemplate& i) { return i.workshopTime; },
       {"34", "62", "57", "58", "63", "60", "39", "59", "65", "64"}},
  };
  for (const Case& c : cases) {
    std::vector<const ItemTemplate*> list;
    for (const ItemTemplate* item : ItemTemplate::Lis()) {
      if (c.flag(*item) > 0) list.push_back(item);
    }
    // A stable sort leaves equal times in table order, but the strict comparison below rules out
    // ties, so any correct sort by time gives the same list.
    std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return c.time(*a) < c.time(*b); });
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
      keys.emplace_back(list[i]->key);
      if (i > 0) {
        EXPECT_LT(c.time(*list[i - 1]), c.time(*list[i]));
      }
    }
    EXPECT_EQ(keys, c.order);
  }
}

TEST(SoundAndStringsTables, HoldTheirRows) {
  const SoundTemplate* music = SoundTemplate::Tem("BGM:bg");
  EXPECT_EQ(music->Name, "bg");
  EXPECT_TRUE(music->IsLoop);
  EXPECT_EQ(music->Volume, 1.0f);
  EXPECT_FALSE(SoundTemplate::Tem("Common:sound_golden")->IsLoop);
  // Name can differ from the part of the key after the colon, so one cannot be derived from the
  // other.
  EXPECT_EQ(SoundTemplate::Tem("Common:sound_golden")->Name, "getCoin");
  EXPECT_EQ(SoundTemplate::Tem("Common:button")->Name, "button");
  EXPECT_EQ(SoundTemplate::Tem("Common:sound_diamonds"), nullptr);

  const StringsTemplate* next = StringsTemplate::Tem("nextday");
  std::vector<std::string> alternatives;
  std::string_view text = next->text_zh;
  // Cuts off one alternative per turn: from "a|||b|||c" it takes "a", then "b", dropping each with
  // its three-character separator. It stops with "c" left, which the line after the loop adds.
  for (std::size_t at; (at = text.find("|||")) != std::string_view::npos; text.remove_prefix(at + 3)) {
    alternatives.emplace_back(text.substr(0, at));
  }
  alternatives.emplace_back(text);
  // Has to stop on a mismatch, since indexes 0 and 2 are read next.
  ASSERT_EQ(alternatives.size(), 3u);
  EXPECT_EQ(alternatives[0], "新的一天，新的挑战！😄你还在等待什么？😄 ");  // ends in a blank
  EXPECT_EQ(alternatives[2], "繁忙的一天结束了😄，来游戏放松一下吧！😄");
  const StringsTemplate* third = StringsTemplate::Tem("thirdday");
  EXPECT_EQ(third->text_en, "Hey mate!😄 Come have some fun now!😄");
  EXPECT_EQ(third->text_zh, "朋友😄，来游戏中获得乐趣吧！😄");
  for (const StringsTemplate* row : StringsTemplate::Lis()) {
    // These nine language columns must stay empty in each row; filling one in means changing this
    // check.
    for (std::string_view other : {row->text_jp, row->text_kr, row->text_fr, row->text_de, row->text_ru, row->text_es,
                                   row->text_pt, row->text_ar, row->text_cht}) {
      EXPECT_TRUE(other.empty()) << row->key;
    }
  }
  EXPECT_EQ(StringsTemplate::Tem("fourthday")->text_en, "What a busy day!😄 Come on play and relax now!😄");
}

TEST(MonkTables, MonksRetainersAndTheirRules) {
  for (const MonkTemplate* monk : MonkTemplate::Lis()) {
    const int id = ParseInt(monk->key);
    EXPECT_EQ(monk->name, 7000 + id);
    EXPECT_EQ(monk->des, 7100 + id);
    EXPECT_EQ(monk->icon, "head_" + std::to_string(id));
    EXPECT_EQ(monk->defaultLock, id == 1 ? "1" : "0");
    // Ids 1 to 10 are type 1 and 11 to 18 are type 2, with separate rules for sprites, remarks and
    // price.
    if (id <= 10) {
      EXPECT_EQ(monk->type, 1);
      EXPECT_EQ(monk->spriteName, "monk_" + std::to_string(id));
      // The remarks take three runs of ten keys, 7601 to 7630, which do not overlap because id
      // stops at 10 in this branch.
      EXPECT_EQ(monk->farmString1, std::to_string(7600 + id));
      EXPECT_EQ(monk->farmString2, std::to_string(7610 + id));
      EXPECT_EQ(monk->farmString3, std::to_string(7620 + id));
      EXPECT_EQ(monk->needStar + monk->bornTime + monk->needCoin, 0);
    } else {
      EXPECT_EQ(monk->type, 2);
      EXPECT_EQ(monk->quality, 3);
      EXPECT_EQ(monk->spriteName, "retinue_" + std::to_string(id - 10));
      EXPECT_EQ(Concat({monk->farmString1, monk->farmString2, monk->farmString3}), "000");
      // From row 11 to row 18 the stars run from 1000 to 1560, bornTime from 300 to 2400 and the
      // price from 200000 to 900000.
      EXPECT_EQ(monk->needStar, 1000 + 80 * (id - 11));
      EXPECT_EQ(monk->bornTime, 300 * (id - 10));
      EXPECT_EQ(monk->needCoin, 100000 * (id - 9));
    }
  }
  const MonkTemplate* ninth = MonkTemplate::Tem(9);
  EXPECT_EQ(ninth->att1 + ninth->att2 + ninth->att3, 24);
  // "0" and "19" lie just outside the keys 1 to 18.
  EXPECT_EQ(MonkTemplate::Tem("0"), nullptr);
  EXPECT_EQ(MonkTemplate::Tem("19"), nullptr);

  EXPECT_EQ(MonkQualityTemplate::Tem(1)->att2, 60);
  EXPECT_EQ(MonkQualityTemplate::Tem(2)->att2, 30);
  EXPECT_EQ(MonkQualityTemplate::Tem(3)->name, "7203");
}

TEST(MonkTables, MealIsTheFirstWhoseIntervalCoversTheRest) {
  // Returns the first row whose interval, times 60, reaches the rest, or an empty string when none
  // does. The bound is inclusive: 840 still gets row 1, while 840.5 goes on to row 2. A row whose
  // interval is not above those before it could never be chosen.
  auto meal = [](float restSeconds) {
    for (const MonkEatTemplate* row : MonkEatTemplate::Lis()) {
      if (restSeconds <= static_cast<float>(row->interval * 60)) return std::string(row->key);
    }
    return std::string();
  };
  EXPECT_EQ(meal(840), "1");
  EXPECT_EQ(meal(840.5f), "2");
  EXPECT_EQ(meal(2340), "2");
  EXPECT_EQ(meal(3541), "4");
  EXPECT_EQ(MonkEatTemplate::Tem(2)->needItem, "51:1,52:1,53:1");
  EXPECT_EQ(MonkEatTemplate::Tem(3)->needItem, MonkEatTemplate::Tem(4)->needItem);
}

TEST(FluidTable, KindsFollowTheirRules) {
  for (const FluidTemplate* kind : FluidTemplate::Lis()) {
    const int k = ParseInt(kind->key);
    // Numbering restarts in each group: kind 3 is m_3, kind 13 is f_3 and kind 22 is k_2.
    const std::string suffix = k <= 10   ? "m_" + std::to_string(k)
                               : k <= 20 ? "f_" + std::to_string(k - 10)
                                         : "k_" + std::to_string(k - 20);
    EXPECT_EQ(kind->name, 7050 + k);
    EXPECT_EQ(kind->des, std::to_string(7150 + k));
    EXPECT_EQ(kind->talkEnter, std::to_string(7300 + k));
    EXPECT_EQ(kind->talkLeave, std::to_string(7400 + k));
    EXPECT_EQ(kind->talkComplete, std::to_string(7500 + k));
    EXPECT_EQ(kind->spriteUIName, "spine_actor_" + suffix);
    EXPECT_EQ(kind->spriteName, "actor_" + suffix);
    EXPECT_EQ(kind->spriteHeadName, "head_actor_" + suffix);
    // Kinds 1 and 2 stand apart twice, here and in their larger stageNeedExp steps.
    EXPECT_EQ(kind->value, k <= 2 ? "1" : "0");
    EXPECT_EQ(kind->tapNum, 1);
    EXPECT_EQ(kind->stageNeedExp, k <= 2 ? "60,200,400,600" : "60,100,200,400");
    EXPECT_EQ(kind->stageAddCoin, "0,2,4,6,8");
    EXPECT_EQ(kind->reward, "1:500,1:2000,1:10000,1:50000");
    std::vector<std::string> lines = SplitCell(kind->talkTask, ',');
    // Guards the four indexed reads in the loop below.
    ASSERT_EQ(lines.size(), 4u);
    // Each kind owns four keys in a row: kind 1 has 7701 to 7704, kind 2 starts at 7705 and kind
    // 22 ends at 7788.
    for (int level = 0; level < 4; ++level) EXPECT_EQ(ParseInt(lines[level]), 7700 + 4 * k - 3 + level);
    // One need and one reward per level, so both lists have the length of talkTask.
    EXPECT_EQ(SplitCell(kind->taskNeed, ',').size(), 4u);
    EXPECT_EQ(SplitCell(kind->taskReward, ',').size(), 4u);
  }
  EXPECT_EQ(FluidTemplate::Tem("1")->taskNeed, "11:2,21:3,50:1,55:1");
  EXPECT_EQ(FluidTemplate::Tem("13")->taskNeed, "31:2,31:3,31:4,31:5");
  // Unlocking by stars walks the table in order: 750 -> 1300 adds 9, 10, 17, 18, 19, 20.
  std::vector<std::string> added;
  for (const FluidTemplate* kind : FluidTemplate::Lis()) {
    // The lower bound is exclusive and the upper inclusive: a kind at exactly 750 counts as
    // unlocked before, one at 1300 as new.
    if (kind->needStar > 750 && kind->needStar <= 1300) added.emplace_back(kind->key);
  }
  EXPECT_EQ(added, (std::vector<std::string>{"9", "10", "17", "18", "19", "20"}));
}

TEST(BegAndDutyTables, SpotsStagesAndPosts) {
  // Picks the first row from key 100 up whose stage reaches the score: 10 stays at "101" and 10.5
  // moves on to "102". chosen is set before the stage is compared, so a score above all stages
  // ends on the last row, as 2000000 does with "104".
  auto soloStage = [](float score) {
    const BegTemplate* chosen = nullptr;
    for (const BegTemplate* row : BegTemplate::Lis()) {
      // The table lists keys 1 to 9 first; without this skip one of them could be chosen.
      if (ParseInt(row->key) < 100) continue;
      chosen = row;
      if (static_cast<float>(row->stage) >= score) break;
    }
    return std::string(chosen->key);
  };
  EXPECT_EQ(soloStage(10), "101");
  EXPECT_EQ(soloStage(10.5f), "102");
  EXPECT_EQ(soloStage(4.9f), "101");
  EXPECT_EQ(soloStage(2000000), "104");
  EXPECT_EQ(BegTemplate::Tem(101)->title, "5102");
  EXPECT_TRUE(BegTemplate::Tem(104)->des.empty());
  EXPECT_EQ(BegTemplate::Tem(1)->needStar, 50);
  EXPECT_EQ(BegTemplate::Tem(9)->rewardSuc, "61:3,66:3,69:3");

  // Takes the first row of the post whose interval covers the attribute: for post 1, 3 gives row 1
  // and 4 gives row 2. Unlike soloStage it does not fall back on the last row but returns an empty
  // string.
  auto dutyLevel = [](int post, int attribute) {
    for (const DutyTemplate* row : DutyTemplate::Lis()) {
      if (row->type == post && row->interval >= attribute) return std::string(row->key);
    }
    return std::string();
  };
  EXPECT_EQ(dutyLevel(1, 3), "1");
  EXPECT_EQ(dutyLevel(1, 4), "2");
  EXPECT_EQ(dutyLevel(1, 16), "5");
  EXPECT_EQ(dutyLevel(3, 99), "15");
  const DutyTemplate* hallTop = DutyTemplate::Tem(15);
  EXPECT_EQ(hallTop->inItem4, "26,1");
  EXPECT_EQ(hallTop->outItem1, "1,8000");
  for (const DutyTemplate* row : DutyTemplate::Lis()) {
    // outItem1 is the one output in use; the other three hold "0" for none.
    EXPECT_EQ(Concat({row->outItem2, row->outItem3, row->outItem4}), "000") << row->key;
  }
}

TEST(LevelTables, FarmMineAndStudio) {
  // Output is one above the level: 2 at level 1, 11 at level 10.
  for (const FarmTemplate* level : FarmTemplate::Lis()) EXPECT_EQ(level->output, ParseInt(level->key) + 1);
  EXPECT_EQ(FarmTemplate::Tem(9)->needMoney, 80000);
  EXPECT_EQ(FarmTemplate::Tem(9)->needStar, 350);
  EXPECT_EQ(FarmTemplate::Tem(10)->name, "5139");
  for (const MinerTemplate* level : MinerTemplate::Lis()) {
    // Rises by 10 a level, from 15 at level 1 to 95 at level 9.
    EXPECT_EQ(level->value, 15 + 10 * (ParseInt(level->key) - 1));
  }
  const MinerTemplate* first = MinerTemplate::Tem(1);
  // The commas are added here, so one string covers three cells of one item each: 31, 11 and 30.
  EXPECT_EQ(Concat({first->drop1, ",", first->drop2, ",", first->drop3}), "31,11,30");
  EXPECT_EQ(first->p1 + first->p2 + first->p3, 10);
  EXPECT_EQ(MinerTemplate::Tem(9)->needMoney, 0);
  EXPECT_EQ(StudioTemplate::Tem(4)->sprite, "studio_work1_4");
  EXPECT_EQ(StudioTemplate::Tem(2)->needStar, 800);
  EXPECT_EQ(StudioTemplate::Lis().size(), 4u);
}

TEST(StoryTables, EventsAndScenesFollowTheirRules) {
  for (const MainTemplate* event : MainTemplate::Lis()) {
    const int n = ParseInt(event->key);
    // Name and des alternate through one run of keys: event 1 has 9101 and 9102, event 15 has 9129
    // and 9130.
    EXPECT_EQ(event->Name, 9099 + 2 * n);
    EXPECT_EQ(event->des, 9100 + 2 * n);
    // Events 1 to 15 are tied to rooms 2 to 16, so room 1 has none.
    EXPECT_EQ(event->lock_roomID, n + 1);
  }
  EXPECT_EQ(MainTemplate::Tem(15)->bg, "main_BG_3");
  // Starting at 0 makes the first scene need at least one star.
  int previousStars = 0;
  for (const PlotTemplate* scene : PlotTemplate::Lis()) {
    const int n = ParseInt(scene->key);
    // The scenes form two chains, 1 to 34 and 35 to 74; a scene that does not open a chain names
    // the one right before it.
    EXPECT_EQ(scene->precondition, n == 1 || n == 35 ? 0 : n - 1) << n;
    // Stars rise strictly over the whole table, across the start of the second chain too.
    EXPECT_GT(scene->needStar, previousStars) << n;
    previousStars = scene->needStar;
    EXPECT_TRUE(scene->posIndex >= 1 && scene->posIndex <= 10) << n;
    EXPECT_EQ(scene->rewardB, "0") << n;
    // A question brings the fixed answers 8110 and 8111; without one both answers are 0 and
    // rewardA is "0".
    if (scene->question != 0) {
      EXPECT_EQ(scene->ansA, 8110) << n;
      EXPECT_EQ(scene->ansB, 8111) << n;
    } else {
      EXPECT_EQ(scene->ansA + scene->ansB, 0) << n;
      EXPECT_EQ(scene->rewardA, "0") << n;
    }
  }
  // After the loop this holds the star need of the last scene.
  EXPECT_EQ(previousStars, 1030);
  EXPECT_EQ(PlotTemplate::Tem(35)->posIndex, 6);
  EXPECT_EQ(PlotTemplate::Tem(58)->modelName, "role_monk10");
  EXPECT_EQ(PlotTemplate::Tem(58)->name, "7010");
  EXPECT_EQ(PlotTemplate::Tem(73)->rewardA, "1,40000");
}

TEST(GuideTable, StepsKeepTheirPathsAndCamera) {
  const GuideTemplate* pick = GuideTemplate::Tem(13);
  EXPECT_EQ(pick->panelUrl, "UIEquipmentPanel");
  // The 10501 in the path is also an equipment key: room 1, slot 5, level 1.
  EXPECT_EQ(pick->btnUrl,
            "Offset/Contents/Scroll View/Viewport/Content/key_10501/Scroll View/Viewport/Content/EqUnitClone");
  EXPECT_EQ(GuideTemplate::Tem(14)->btnUrl, "Offset/Btns/BtnBuy");
  EXPECT_EQ(GuideTemplate::Tem(5)->camereMove, "-10.76,-3.69,0");
  EXPECT_EQ(GuideTemplate::Tem(7)->camereMove, "-5.64,-3.69,0");
  EXPECT_EQ(GuideTemplate::Tem(8)->camereMove, "0,-3.69,0");
  EXPECT_FALSE(GuideTemplate::Tem(5)->isShowMask);
  EXPECT_TRUE(GuideTemplate::Tem(18)->toHome);

  // Every pointing step's control, found by panel class and path; a wrong path leaves the step
  // without a target. Only steps 5, 7 and 8 move the camera.
  struct Target {
    int step;
    const char* panel;
    const char* path;
  };
  // Must stay in key order, since pointing is filled in table order and compared index by index.
  const Target targets[] = {
      {5, "UIMainPanel", "BtnStreetForGuide"},
      {7, "UIMainPanel", "BtnTemp"},
      {9, "UIMainPanel", "BtnTianwangForGuide"},
      {12, "UIRoomOnePanel", "Offset/Bot/BtnGrowup"},
      {13, "UIEquipmentPanel",
       "Offset/Contents/Scroll View/Viewport/Content/key_10501/Scroll View/Viewport/Content/EqUnitClone"},
      {14, "UIEquipmentInfoPanel", "Offset/Btns/BtnBuy"},
      {17, "UIMainPanel", "BtnTemp"},
      {18, "UIRoomOnePanel", "BtnMoneyForGuide"},
      {19, "UIRoomOnePanel", "Offset/Bot/BtnReturn"},
      {22, "UIMainPanel", "BtnFastTask"},
  };
  std::vector<int> pointing;
  for (const GuideTemplate* step : GuideTemplate::Lis()) {
    const int key = ParseInt(step->key);
    if (!step->panelUrl.empty()) pointing.push_back(key);
    // Compares two booleans: the cell must be empty exactly when the step is not 5, 7 or 8.
    EXPECT_EQ(step->camereMove.empty(), key != 5 && key != 7 && key != 8) << step->key;
  }
  // Equal lengths are needed before the loop, which indexes pointing up to the size of targets.
  ASSERT_EQ(pointing.size(), std::size(targets));
  for (std::size_t i = 0; i < std::size(targets); ++i) {
    const Target& t = targets[i];
    EXPECT_EQ(pointing[i], t.step);
    EXPECT_EQ(GuideTemplate::Tem(t.step)->panelUrl, t.panel) << t.step;
    EXPECT_EQ(GuideTemplate::Tem(t.step)->btnUrl, t.path) << t.step;
  }

  std::vector<std::string> starts;
  for (const GuideTemplate* step : GuideTemplate::Lis()) {
    if (step->triggerType != 0) starts.emplace_back(step->key);
    EXPECT_EQ(step->followCamera, 0);
    // A step is one of two kinds. One that points has a panel, a button path and a tip but no
    // description; the other has a description and none of those three.
    const bool hasTarget = !step->panelUrl.empty();
    EXPECT_EQ(hasTarget, !step->btnUrl.empty()) << step->key;
    EXPECT_EQ(hasTarget, step->desStringId == 0) << step->key;
    EXPECT_EQ(hasTarget, step->tipStringId != 0) << step->key;
  }
  // A nonzero triggerType starts a chain and a nextGoOn of 0 ends one. Read with the ends below,
  // the runs are 1 to 5, 6 to 7, 8 to 17 and 18 to 22.
  EXPECT_EQ(starts, (std::vector<std::string>{"1", "6", "8", "18"}));
  std::vector<int> ends;
  for (const GuideTemplate* step : GuideTemplate::Lis()) {
    if (step->nextGoOn == 0) ends.push_back(ParseInt(step->key));
  }
  EXPECT_EQ(ends, (std::vector<int>{5, 7, 17, 22}));
}

}  // namespace
