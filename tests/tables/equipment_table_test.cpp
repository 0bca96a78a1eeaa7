/*
 * Checks the shipped equipment table against rules written out here by hand. EquipmentChecker
 * walks the rows in table order, compares each with its entry in Slots, and collects the broken
 * rules as text lines instead of stopping at the first. Prices are compared with the row before,
 * and material costs with the stars at which the other tables first give each item. One test
 * expects no faults, another breaks single rows to prove that the checker notices, and the last
 * two pin down chosen rows and values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <type_traits>
#include <string>
#include <vector>

#include "tables/beg_template.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/item_template.h"
#include "tables/miner_template.h"
#include "tables/room_template.h"
#include "tables/studio_template.h"
#include "tests/tables/cells.h"
#include "tests/tables/faults.h"

namespace {

// The slot table every equipment row follows: one entry per slot, named by its level-1 key.
// An empty getPoint means level + 1; a single fathername holds for every level.
struct Slot {
  // The digits hold room, slot and level: 110101 is room 11, slot 1, level 1. Key / 10000 gives
  // the room and key % 100 the level.
  int key;
  int type;
  // One value per level, so the list must be as long as LevelsByRoom says for the room; a shorter
  // one makes at() throw in the checker.
  std::vector<int> values;
  std::vector<int> fathername;
  // The id at level 1; each further level adds one. Slots may share it, as 130101 to 130601 do
  // with 1071.
  int nameid;
  // Counts up by level like nameid, but the table holds it as text.
  int desid;
  std::vector<int> getPoint;
  // Applies to level 1 alone; higher levels must have isdefault 0.
  bool isDefault;
  // The level-1 key of the slot that has to come first, or 0 for none. Higher levels must have 0
  // in the table.
  int unlockNeed;
};

// Built on the first call and kept for the whole run, so the checker may hold pointers into it.
const std::vector<Slot>& Slots() {
  static const std::vector<Slot> slots = {
    {10101, 2, {4, 5, 8, 10, 12}, {100}, 101, 6001, {}, true, 0},
    {10201, 1, {2, 3, 4, 5, 6}, {110}, 111, 6006, {}, false, 10701},
    {10301, 1, {2, 3, 4, 5, 6}, {120}, 121, 6011, {}, false, 10201},
    {10401, 1, {2, 3, 4, 5, 6}, {130}, 131, 6016, {}, false, 10201},
    {10501, 1, {2, 2, 3, 3, 4}, {140}, 141, 6021, {}, false, 0},
    {10601, 1, {2, 2, 3, 3, 4}, {150}, 151, 6026, {}, false, 10501},
    {10701, 1, {2, 2, 3, 3, 4}, {160}, 161, 6031, {}, false, 10601},
    {10801, 2, {2, 3, 6, 9, 10}, {170}, 171, 6036, {}, false, 0},
    {10901, 2, {1, 1, 1, 1, 1}, {180}, 181, 6041, {}, false, 0},
    {11001, 2, {1, 1, 1, 1, 1}, {190}, 191, 6046, {}, false, 0},
    {11101, 2, {1, 1, 1, 1, 1}, {200}, 201, 6051, {}, false, 0},
    {11201, 1, {2, 2, 3, 3, 4}, {210}, 211, 6056, {}, false, 0},
    {11301, 1, {2, 2, 3, 3, 4}, {220}, 221, 6061, {}, false, 0},
    {11401, 1, {2, 2, 3, 3, 4}, {230}, 231, 6066, {0, 3, 4, 5, 6}, true, 0},
    {11501, 1, {2, 2, 3, 3, 4}, {240}, 241, 6071, {0, 3, 4, 5, 6}, true, 0},
    {20101, 1, {13, 14, 15, 16, 17}, {250}, 251, 6076, {0, 3, 4, 5, 6}, true, 0},
    {20201, 1, {9, 11, 13, 14, 15}, {260}, 261, 6081, {}, false, 0},
    {20301, 1, {7, 9, 10, 11, 13}, {270}, 271, 6086, {}, false, 0},
    {20401, 1, {10, 11, 12, 13, 14}, {280}, 281, 6091, {}, false, 0},
    {20501, 2, {2, 4, 6, 8, 10}, {290}, 291, 6096, {}, false, 0},
    {20601, 1, {10, 11, 12, 13, 14}, {300}, 301, 6101, {}, false, 0},
    {20701, 2, {2, 4, 6, 8, 10}, {310}, 311, 6106, {}, false, 0},
    {20801, 2, {2, 3, 4, 5, 6}, {320}, 321, 6111, {1, 1, 2, 2, 4}, false, 0},
    {20901, 1, {5, 7, 9, 11, 13}, {330}, 331, 6116, {}, false, 0},
    {21001, 1, {5, 7, 9, 11, 13}, {340}, 341, 6121, {3, 5, 9, 9, 11}, false, 0},
    {21101, 3, {15, 25, 35, 35, 35}, {350}, 351, 6126, {3, 5, 9, 9, 11}, false, 0},
    {21201, 1, {17, 18, 19, 20, 21}, {360}, 361, 6131, {0, 3, 5, 7, 9}, true, 0},
    {21301, 1, {17, 18, 19, 20, 21}, {370}, 371, 6136, {0, 3, 5, 7, 9}, true, 0},
    {30101, 1, {15, 16, 17, 18, 19}, {250}, 251, 6076, {0, 4, 5, 6, 7}, true, 0},
    {30201, 1, {13, 14, 15, 16, 17}, {260}, 261, 6081, {1, 1, 2, 2, 4}, false, 0},
    {30301, 1, {9, 10, 11, 12, 13}, {270}, 271, 6086, {}, false, 0},
    {30401, 1, {13, 14, 15, 16, 17}, {280}, 281, 6091, {}, false, 0},
    {30501, 2, {1, 2, 3, 4, 5}, {290}, 291, 6096, {1, 1, 2, 2, 4}, false, 0},
    {30601, 2, {1, 2, 3, 4, 5}, {300}, 301, 6101, {1, 1, 2, 2, 4}, false, 0},
    {30701, 1, {9, 10, 11, 12, 13}, {310}, 311, 6106, {}, false, 0},
    {30801, 2, {1, 2, 3, 4, 5}, {320}, 321, 6111, {1, 1, 2, 2, 4}, false, 0},
    {30901, 1, {9, 10, 11, 12, 13}, {330}, 331, 6116, {}, false, 0},
    {31001, 2, {1, 2, 3, 4, 5}, {340}, 341, 6121, {1, 1, 2, 2, 4}, false, 0},
    {31101, 3, {15, 25, 35, 35, 35}, {350}, 351, 6126, {}, false, 0},
    {31201, 1, {21, 22, 23, 24, 25}, {360}, 361, 6131, {0, 4, 5, 6, 7}, true, 0},
    {31301, 1, {21, 22, 23, 24, 25}, {370}, 371, 6136, {0, 4, 5, 6, 7}, true, 0},
    {40101, 4, {10, 30, 50}, {401}, 421, 6150, {}, true, 0},
    {40201, 4, {10, 30, 50}, {402}, 421, 6150, {}, false, 40101},
    {40301, 4, {10, 30, 50}, {403}, 421, 6150, {}, false, 40201},
    {40401, 4, {10, 30, 50}, {404}, 421, 6150, {}, false, 40301},
    {40501, 4, {10, 30, 50}, {405}, 421, 6150, {}, false, 40401},
    {40601, 4, {10, 30, 50}, {406}, 421, 6150, {}, false, 40501},
    {40701, 4, {10, 30, 50}, {407}, 421, 6150, {}, false, 40601},
    {40801, 4, {10, 30, 50}, {408}, 421, 6150, {}, false, 40701},
    {40901, 4, {10, 30, 50}, {409}, 421, 6150, {}, false, 40801},
    {41001, 4, {10, 30, 50}, {410}, 421, 6150, {}, false, 40901},
    {50101, 1, {4, 5, 6, 7, 8}, {500}, 501, 6153, {}, true, 0},
    {50201, 1, {4, 5, 6, 7, 8}, {510}, 511, 6158, {}, false, 50101},
    {50301, 1, {4, 5, 6, 7, 8}, {520}, 521, 6163, {}, false, 50201},
    {50401, 2, {2, 3, 4, 5, 6}, {530}, 531, 6168, {}, false, 0},
    {50501, 2, {2, 3, 4, 5, 6}, {540, 540, 540, 541, 542}, 541, 6173, {}, false, 0},
    {50601, 3, {25, 35, 35, 50, 50}, {550}, 551, 6178, {}, false, 0},
    {50701, 3, {25, 35, 35, 50, 50}, {560, 560, 560, 561, 562}, 561, 6183, {}, false, 0},
    {50801, 1, {4, 5, 6, 7, 8}, {570}, 571, 6188, {}, false, 0},
    {50901, 1, {4, 5, 6, 7, 8}, {580}, 581, 6193, {}, false, 0},
    {51001, 1, {4, 5, 6, 7, 8}, {590}, 591, 6198, {}, false, 0},
    {51101, 2, {2, 3, 4, 5, 6}, {600}, 601, 6203, {}, false, 0},
    {51201, 2, {2, 3, 4, 5, 6}, {610}, 611, 6208, {}, false, 0},
    {51301, 2, {2, 3, 4, 5, 6}, {620}, 621, 6213, {}, false, 0},
    {51401, 1, {4, 5, 6, 7, 8}, {630}, 631, 6218, {}, false, 0},
    {51501, 1, {4, 5, 6, 7, 8}, {640}, 641, 6223, {}, false, 0},
    {51601, 1, {25, 26, 27, 28, 29}, {650}, 651, 6228, {}, true, 0},
    {51701, 1, {25, 26, 27, 28, 29}, {660}, 661, 6233, {}, true, 0},
    {70101, 2, {4, 6, 8}, {670}, 671, 6238, {}, true, 0},
    {70201, 2, {4, 6, 8}, {680}, 681, 6241, {}, true, 0},
    {70301, 2, {4, 6, 8}, {690}, 691, 6244, {}, false, 70201},
    {70401, 2, {4, 6, 8}, {700}, 701, 6247, {}, false, 70301},
    {70501, 2, {4, 6, 8}, {710}, 711, 6250, {}, false, 70401},
    {70601, 3, {20, 30, 40}, {720}, 721, 6253, {}, false, 0},
    {70701, 3, {20, 30, 40}, {730}, 731, 6256, {}, false, 0},
    {70801, 3, {20, 30, 40}, {740}, 741, 6259, {}, false, 0},
    {70901, 3, {20, 30, 40}, {750}, 751, 6262, {}, false, 0},
    {71001, 2, {4, 6, 8}, {760}, 761, 6265, {}, true, 0},
    {71101, 2, {4, 6, 8}, {770}, 771, 6268, {}, true, 0},
    {90101, 1, {6, 8, 10, 12, 15}, {780}, 781, 6271, {}, true, 0},
    {90201, 1, {6, 8, 10, 12, 15}, {790}, 791, 6276, {}, false, 0},
    {90301, 1, {6, 8, 10, 12, 15}, {800}, 801, 6281, {}, false, 0},
    {90401, 1, {6, 8, 10, 12, 15}, {810}, 811, 6286, {}, true, 0},
    {90501, 1, {6, 8, 10, 12, 15}, {820}, 821, 6291, {}, false, 0},
    {90601, 1, {6, 8, 10, 12, 15}, {830}, 831, 6296, {}, false, 0},
    {90701, 1, {6, 8, 10, 12, 15}, {840}, 841, 6301, {}, false, 0},
    {90801, 1, {6, 8, 10, 12, 15}, {850}, 851, 6306, {}, false, 0},
    {90901, 1, {6, 8, 10, 12, 15}, {860}, 861, 6311, {}, false, 0},
    {91001, 1, {6, 8, 10, 12, 15}, {870}, 871, 6316, {}, true, 0},
    {91101, 1, {6, 8, 10, 12, 15}, {880}, 881, 6321, {}, true, 0},
    {110101, 1, {6, 8, 10, 12, 15}, {890}, 891, 6326, {}, true, 0},
    {110201, 1, {6, 8, 10, 12, 15}, {900}, 901, 6331, {}, true, 0},
    {110301, 1, {6, 8, 10, 12, 15}, {910}, 911, 6336, {}, false, 0},
    {110401, 1, {6, 8, 10, 12, 15}, {920}, 921, 6341, {}, false, 0},
    {110501, 1, {6, 8, 10, 12, 15}, {930}, 931, 6346, {}, false, 0},
    {110601, 1, {6, 8, 10, 12, 15}, {940}, 941, 6351, {}, false, 0},
    {110701, 3, {35, 40, 45, 50, 55}, {950}, 951, 6356, {}, false, 0},
    {110801, 1, {6, 8, 10, 12, 15}, {960}, 961, 6361, {}, false, 0},
    {110901, 1, {6, 8, 10, 12, 15}, {970}, 971, 6366, {}, true, 0},
    {111001, 1, {6, 8, 10, 12, 15}, {980}, 981, 6371, {}, true, 0},
    {120101, 4, {10, 30, 50}, {990}, 991, 6376, {}, true, 0},
    {120201, 4, {10, 30, 50}, {1000}, 1001, 6376, {}, true, 0},
    {120301, 4, {10, 30, 50}, {1010}, 1011, 6376, {}, true, 0},
    {120401, 4, {10, 30, 50}, {1020}, 1021, 6376, {}, true, 0},
    {120501, 4, {10, 30, 50}, {1030}, 1031, 6376, {}, true, 0},
    {120601, 4, {10, 30, 50}, {1040}, 1041, 6376, {}, true, 0},
    {120701, 4, {10, 30, 50}, {1050}, 1051, 6376, {}, true, 0},
    {120801, 4, {10, 30, 50}, {1060}, 1061, 6376, {}, true, 0},
    {130101, 1, {6, 8, 10, 12, 15}, {1070}, 1071, 6379, {}, true, 0},
    {130201, 1, {6, 8, 10, 12, 15}, {1080}, 1071, 6379, {}, false, 130101},
    {130301, 1, {6, 8, 10, 12, 15}, {1090}, 1071, 6379, {}, false, 130201},
    {130401, 1, {6, 8, 10, 12, 15}, {1100}, 1071, 6379, {}, false, 130301},
    {130501, 1, {6, 8, 10, 12, 15}, {1100}, 1071, 6379, {}, false, 130401},
    {130601, 1, {6, 8, 10, 12, 15}, {1100}, 1071, 6379, {}, false, 130501},
    {130701, 1, {6, 8, 10, 12, 15}, {1110}, 1111, 6384, {}, false, 0},
    {130801, 1, {6, 8, 10, 12, 15}, {1120}, 1111, 6384, {}, false, 0},
    {130901, 1, {6, 8, 10, 12, 15}, {1130}, 1131, 6389, {}, false, 0},
    {131001, 1, {6, 8, 10, 12, 15}, {1140}, 1141, 6394, {}, false, 0},
    {131101, 1, {6, 8, 10, 12, 15}, {1150}, 1151, 6399, {}, false, 0},
    {131201, 1, {6, 8, 10, 12, 15}, {1160}, 1161, 6404, {}, false, 0},
    {131301, 1, {6, 8, 10, 12, 15}, {1170}, 1171, 6409, {}, true, 0},
    {131401, 1, {6, 8, 10, 12, 15}, {1180}, 1181, 6414, {}, true, 0},
  };
  return slots;
}

// The number of levels for each room that has equipment. Every room used in Slots needs an entry
// here and in ArtGroupByRoom, because both are read with at().
const std::map<int, int>& LevelsByRoom() {
  static const std::map<int, int> levels = {{1, 5}, {2, 5}, {3, 5}, {4, 3}, {5, 5},
                                            {7, 3}, {9, 5}, {11, 5}, {12, 3}, {13, 5}};
  return levels;
}

// The number after "room" in the icon and sprite names, which is not always the room's own: rooms
// 2 and 3 share group 2, and 70102 in room 7 has "icon_room6_cooktop_1_2".
const std::map<int, int>& ArtGroupByRoom() {
  static const std::map<int, int> groups = {{1, 1}, {2, 2}, {3, 2}, {4, 4},  {5, 5},
                                            {7, 6}, {9, 7}, {11, 8}, {12, 12}, {13, 9}};
  return groups;
}

// The stars at which each item first has a source a player can go back to: begging spots by their
// star gate, the farm's crops by the field level they need and its workers' finds from the day the
// farm opens, the workbench's goods by its level once their own materials are there.
std::map<int, int> StarsWhenItemsOpen() {
  std::map<int, int> opens;
  // An item with several sources keeps the lowest star count: opened at 300 and then at 120, it
  // stays at 120.
  auto open = [&opens](int item, int stars) {
    auto [at, added] = opens.emplace(item, stars);
    if (!added) at->second = std::min(at->second, stars);
  };
  // Takes lock_star from the first row with that room name, and 0 when no row has it.
  auto roomStars = [](std::string_view roomName) {
    for (const RoomTemplate* step : RoomTemplate::Lis()) {
      if (step->roomName == roomName) return step->lock_star;
    }
    return 0;
  };
  const int farmOpens = roomStars("9009");
  const int studioOpens = roomStars("9012");
  // Level n of a field or workbench is reached with the stars that raise it from level n - 1.
  auto levelStars = [](auto rows, int opensAt, int level) {
    return level <= 1 ? opensAt : std::max(opensAt, rows.at(level - 2)->needStar);
  };
  for (const BegTemplate* spot : BegTemplate::Lis()) {
    for (const std::string& reward : SplitCell(spot->rewardSuc, ',')) open(ParseInt(reward), spot->needStar);
  }
  // The drops of all worker levels count from the farm's opening; the level needed for a drop is
  // not considered.
  for (const MinerTemplate* level : MinerTemplate::Lis()) {
    for (std::string_view drops : {level->drop1, level->drop2, level->drop3}) {
      for (const std::string& item : SplitCell(drops, ',')) open(ParseInt(item), farmOpens);
    }
  }
  const std::vector<const ItemTemplate*> items = ItemTemplate::Lis();
  for (const ItemTemplate* item : items) {
    if (item->isGetFromFarm == 1) open(ParseInt(item->key), levelStars(FarmTemplate::Lis(), farmOpens, item->needFarmLv));
  }
  // A good can be worked out once its inputs are in the map, and an input may come later in the
  // list than the good. Each round settles at least one more step of such a chain, so as many
  // rounds as there are items are enough for any chain.
  for (std::size_t round = 0; round < items.size(); ++round) {  // goods made of made goods settle in rounds
    for (const ItemTemplate* item : items) {
      if (item->isGetFromWorkshop != 1) continue;
      // A good opens at the highest of its own level's stars and those of its inputs: a level
      // reached at 600 with inputs at 200 and 700 gives 700.
      int stars = levelStars(StudioTemplate::Lis(), studioOpens, item->workshopNeedLv);
      bool ready = true;
      for (const std::string& input : SplitCell(item->workshopNeedItem, ',')) {
        auto at = opens.find(ParseInt(input));
        if (at == opens.end()) {
          // The good is skipped in this round and tried again in the next. If an input never gets
          // a source, the good gets none from the workbench either.
          ready = false;
        } else {
          stars = std::max(stars, at->second);
        }
      }
      // Goes through open, so a good that also has an earlier source elsewhere keeps that one.
      if (ready) open(ParseInt(item->key), stars);
    }
  }
  return opens;
}

// Works in both directions: a cost with another item is a fault, and the first test fails when one
// of these is used by no row. The broken row with item 40 relies on 40 being absent.
const std::set<int> kCostItems = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 57, 58, 59, 60, 62, 63, 64, 65, 67};

// Every rule of the equipment table; each broken rule is one line naming the row.
class EquipmentChecker {
 public:
  // The item ids that the checked costs use.
  const std::set<int>& usedItems() const { return usedItems_; }

  // Expects the rows in key order, since the price check takes the row before as the level below.
  // Faults and used items add up over calls, so each check needs a new checker.
  std::vector<std::string> Check(const std::vector<const EquipmentTemplate*>& rows) {
    std::map<int, const Slot*> slots;
    for (const Slot& slot : Slots()) slots[slot.key] = &slot;
    std::set<int> keys;
    // All keys are gathered before the main loop because unlockNeed can point forward, as 10201
    // does to 10701.
    for (const EquipmentTemplate* row : rows) keys.insert(ParseInt(row->key));
    const EquipmentTemplate* previous = nullptr;
    std::map<int, std::set<int>> groupsBySlot;
    for (const EquipmentTemplate* row : rows) {
      const int key = ParseInt(row->key);
      const int level = key % 100;
      const int room = key / 10000;
      // Takes the key back to level 1: 10103 has level 3, and 10103 - 3 + 1 = 10101.
      auto slot = slots.find(key - level + 1);
      // The level needs its own test, because 10100 has level 0 and would still lead to slot
      // 10101. The slot is looked up first, so at(room) is reached just for rooms that exist.
      if (slot == slots.end() || level < 1 || level > LevelsByRoom().at(room)) {
        Fail(key, "is no level of a slot");
        // The checks below index the slot's lists by level and would throw for this row. It does
        // not become previous either.
        continue;
      }
      CheckSlotColumns(*row, *slot->second, level);
      CheckLinks(*row, level, keys);
      CheckPrices(*row, level, previous);
      CheckItemCosts(*row);
      CheckMaterialSources(*row);
      CheckNames(*row, level, groupsBySlot);
      previous = row;
    }
    // Art groups can be judged only after all levels of all slots have been seen.
    CheckArtGroups(groupsBySlot);
    return faults_;
  }

 private:
  // The tests compare the complete line, such as "10103 purchase does not rise", so a change of
  // wording has to be made in the cases too.
  void Fail(int key, const std::string& what) { faults_.push_back(std::to_string(key) + " " + what); }

  void CheckSlotColumns(const EquipmentTemplate& row, const Slot& slot, int level) {
    const int key = ParseInt(row.key);
    // For 40203 this is 421 + 3 - 1 = 423.
    if (row.nameid != slot.nameid + level - 1) Fail(key, "nameid");
    if (row.desid != std::to_string(slot.desid + level - 1)) Fail(key, "desid");
    if (row.type != slot.type) Fail(key, "type");
    if (row.value != slot.values.at(level - 1)) Fail(key, "value");
    // Slot 50501 lists a value for each level, so its level 4 expects 541, while slot 10101
    // expects 100 at all five levels.
    int fathername = slot.fathername.size() == 1 ? slot.fathername[0] : slot.fathername.at(level - 1);
    if (row.fathername != fathername) Fail(key, "fathername");
    // 10103 has no list in its slot and expects 3 + 1 = 4; 11401 has one and expects 0 at level 1.
    int getPoint = slot.getPoint.empty() ? level + 1 : slot.getPoint.at(level - 1);
    if (row.getPoint != getPoint) Fail(key, "getPoint");
    if (row.index != 0) Fail(key, "index");
    if (row.isdefault != (level == 1 && slot.isDefault ? 1 : 0)) Fail(key, "isdefault");
    if (row.unlockNeed != (level == 1 ? slot.unlockNeed : 0)) Fail(key, "unlockNeed");
  }

  void CheckLinks(const EquipmentTemplate& row, int level, const std::set<int>& keys) {
    // For higher levels CheckSlotColumns already demands an unlockNeed of 0.
    if (level != 1 || row.unlockNeed == 0) return;
    const int key = ParseInt(row.key);
    const int need = row.unlockNeed;
    // The needed key must be in the same room, be a level 1, differ from the row itself and exist
    // in the table: 40201 may need 40101, but neither 40102 nor 50101.
    if (need / 10000 != key / 10000 || need % 100 != 1 || need == key || !keys.contains(need)) {
      Fail(key, "unlockNeed names no other slot of its room");
    }
  }

  void CheckPrices(const EquipmentTemplate& row, int level, const EquipmentTemplate* previous) {
    const int key = ParseInt(row.key);
    if (row.purchase < 0 || row.purchase > 260000) Fail(key, "purchase out of bounds");
    if (row.pointneed < 0 || row.pointneed > 2096) Fail(key, "pointneed out of bounds");
    // Level 1 starts a new slot, so its prices are not compared with the last level of the slot
    // before. From level 2 on, both prices must be strictly higher than one level down.
    if (level > 1 && previous != nullptr) {
      if (row.purchase <= previous->purchase) Fail(key, "purchase does not rise");
      if (row.pointneed <= previous->pointneed) Fail(key, "pointneed does not rise");
    }
    // What follows holds for default rows alone: they cost nothing, apart from the exceptions
    // listed here.
    if (row.isdefault != 1) return;
    static const std::map<int, int> kDefaultPurchase = {{21201, 2500}, {21301, 3000}, {31201, 3600}, {31301, 4000}};
    static const std::map<int, int> kDefaultPointneed = {{90401, 504}, {131301, 1240}, {131401, 1242}};
    auto price = kDefaultPurchase.find(key);
    auto stars = kDefaultPointneed.find(key);
    if (row.purchase != (price == kDefaultPurchase.end() ? 0 : price->second)) Fail(key, "default purchase");
    if (row.pointneed != (stars == kDefaultPointneed.end() ? 0 : stars->second)) Fail(key, "default pointneed");
    // The three cells are joined so that one comparison covers them all. 130101 is the one default
    // row with item costs, and its third cell is still "0".
    const std::string costs = std::string(row.itemneed1) + "|" + std::string(row.itemneed2) + "|" +
                              std::string(row.itemneed3);
    if (costs != (key == 130101 ? "57,3|58,2|0" : "0|0|0")) Fail(key, "default item costs");
  }

  void CheckItemCosts(const EquipmentTemplate& row) {
    const int key = ParseInt(row.key);
    // Costs fill the cells from the left, so once a "0" has been seen, a real cost in a later cell
    // is a fault: "31,10", "38,1", "0" passes, while "0", "38,1", "0" does not.
    bool none = false;
    for (std::string_view cell : {row.itemneed1, row.itemneed2, row.itemneed3}) {
      if (cell == "0") {
        none = true;
        continue;
      }
      if (none) Fail(key, "item cost after a \"0\"");
      // An item id and an amount that is at least 1 and has no leading zero: "31,3" fits, "31,0"
      // and "31" do not.
      static const std::regex kCost("([0-9]+),([1-9][0-9]*)");
      std::cmatch match;
      // Matches directly on the cell's characters, with no copy, because the match keeps pointers
      // into them.
      if (!std::regex_match(cell.data(), cell.data() + cell.size(), match, kCost)) {
        Fail(key, "item cost '" + std::string(cell) + "'");
      } else if (!kCostItems.contains(std::stoi(match[1]))) {
        Fail(key, "item id " + match[1].str());
      } else {
        // Only accepted costs are noted, as this set is later compared with kCostItems.
        usedItems_.insert(std::stoi(match[1]));
      }
    }
  }

  // A row the player buys must not ask for a material that nothing gives yet at its pointneed.
  void CheckMaterialSources(const EquipmentTemplate& row) {
    if (row.isdefault == 1) return;  // owned from the start, never paid
    // Worked out once from the shipped tables; a changed copy of an equipment row does not affect
    // it.
    static const std::map<int, int> opens = StarsWhenItemsOpen();
    for (std::string_view cell : {row.itemneed1, row.itemneed2, row.itemneed3}) {
      if (cell == "0") continue;
      // The cell is "item,amount", and ParseInt stops at the comma, so "31,3" gives item 31.
      const int item = ParseInt(cell);
      auto at = opens.find(item);
      // An item missing from the map has no source at all. Equal stars are enough: item 63 opens
      // at 600, so a row at 500 fails and 10104 at 945 passes.
      if (at == opens.end() || at->second > row.pointneed) {
        Fail(ParseInt(row.key), "asks item " + std::to_string(item) + " before a source of it opens");
      }
    }
  }

  void CheckNames(const EquipmentTemplate& row, int level, std::map<int, std::set<int>>& groupsBySlot) {
    const int key = ParseInt(row.key);
    // The groups are art group, name and level. The name may hold underscores and digits, and the
    // last number is the level: "room4_bed_01_3" splits into 4, "bed_01" and 3.
    static const std::regex kIcon("icon_room([0-9]+)_([A-Za-z0-9_]+)_([0-9]+)");
    static const std::regex kSprite("room([0-9]+)_([A-Za-z0-9_]+)_([0-9]+)");
    // The matches keep iterators into these strings, so the strings must live as long as the
    // matches do.
    std::string icon(row.iconname);
    std::string sprite(row.spritename);
    std::smatch iconMatch;
    std::smatch spriteMatch;
    if (!std::regex_match(icon, iconMatch, kIcon) || !std::regex_match(sprite, spriteMatch, kSprite)) {
      Fail(key, "icon or sprite name form");
      return;
    }
    if (std::stoi(iconMatch[3]) != level || std::stoi(spriteMatch[3]) != level) Fail(key, "name level");
    // The art groups must agree, but the names in the middle are not compared: 10101 has "statue1"
    // in its icon and "statue0" in its sprite.
    if (iconMatch[1] != spriteMatch[1]) Fail(key, "icon and sprite art groups differ");
    // Stored under the level-1 key, so all levels of a slot land in one set.
    groupsBySlot[key - level + 1].insert(std::stoi(iconMatch[1]));
  }

  // Each room uses its art group, except that rooms 9 and 11 each borrow group 1 for one slot.
  void CheckArtGroups(const std::map<int, std::set<int>>& groupsBySlot) {
    std::map<int, int> borrowed;
    for (const auto& [slot, groups] : groupsBySlot) {
      const int room = slot / 10000;
      const int own = ArtGroupByRoom().at(room);
      // One set entry means all levels agree. A set is never empty here, because it comes into
      // being with its first insert.
      if (groups.size() != 1) {
        Fail(slot, "levels of one slot use different art groups");
      } else if (*groups.begin() != own) {
        // Borrowing is counted here and judged after the loop, since one borrowed slot is right
        // and a second is not.
        if (*groups.begin() == 1 && (room == 9 || room == 11)) {
          ++borrowed[room];
        } else {
          Fail(slot, "art group");
        }
      }
    }
    for (int room : {9, 11}) {
      // A room that borrowed nothing reads as 0 and fails too, so a list of rows without rooms 9
      // and 11 also reports these faults.
      if (borrowed[room] != 1) Fail(room, "room must borrow art group 1 for exactly one slot");
    }
  }

 private:
  std::vector<std::string> faults_;
  std::set<int> usedItems_;
};

TEST(EquipmentTable, EveryRowKeepsTheRules) {
  EquipmentChecker checker;
  std::vector<std::string> faults = checker.Check(EquipmentTemplate::Lis());
  EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
  EXPECT_EQ(checker.usedItems(), kCostItems);  // costs use exactly these items
}

// Changes one field of one row at a time and expects the matching fault line, so a rule that
// stopped working would show up here.
TEST(EquipmentTable, CheckerCatchesBrokenRows) {
  struct Case {
    const char* fault;
    int key;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*breakRow)(EquipmentTemplate&);
  };
  // The values sit close to the rules: 1500 is the price of 10102, so 10103 no longer rises above
  // it, and 2097 is one over the limit. Setting itemneed1 to "0" works because 10103 has "38,1" in
  // its second cell.
  const Case cases[] = {
      {"10103 purchase does not rise", 10103, [](EquipmentTemplate& r) { r.purchase = 1500; }},
      {"10103 pointneed out of bounds", 10103, [](EquipmentTemplate& r) { r.pointneed = 2097; }},
      {"10103 item cost after a \"0\"", 10103, [](EquipmentTemplate& r) { r.itemneed1 = "0"; }},
      {"10103 item id 40", 10103, [](EquipmentTemplate& r) { r.itemneed2 = "40,1"; }},
      {"10101 default purchase", 10101, [](EquipmentTemplate& r) { r.purchase = 10; }},
      {"10103 name level", 10103, [](EquipmentTemplate& r) { r.iconname = "icon_room1_statue1_4"; }},
      {"10103 getPoint", 10103, [](EquipmentTemplate& r) { r.getPoint = 3; }},
      {"10201 unlockNeed", 10201, [](EquipmentTemplate& r) { r.unlockNeed = 0; }},
      // The workbench makes 63 from its second level, at 600 stars.
      {"10103 asks item 63 before a source of it opens", 10103, [](EquipmentTemplate& r) {
         // Lies below the 600 stars of item 63 but between the 54 of level 2 and the 945 of level
         // 4, so pointneed still rises through the slot.
         r.pointneed = 500;
         r.itemneed2 = "63,2";
       }},
      {"10102 asks item 35 before a source of it opens", 10102, [](EquipmentTemplate& r) { r.itemneed1 = "35,3"; }},
  };
  for (const Case& c : cases) {
    std::vector<const EquipmentTemplate*> rows = EquipmentTemplate::Lis();
    // The table's rows are shared and const, so the change is made on a copy, which must outlive
    // the check because rows will point to it.
    EquipmentTemplate broken = *EquipmentTemplate::Tem(c.key);
    c.breakRow(broken);
    // Swaps the pointer in place, which keeps the key order the checker needs. The cast gives both
    // values the one type that std::replace asks for.
    std::replace(rows.begin(), rows.end(), EquipmentTemplate::Tem(c.key), static_cast<const EquipmentTemplate*>(&broken));
    std::vector<std::string> faults = EquipmentChecker().Check(rows);
    // Looks for the expected line among all faults, as a single change may break further rules.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault << "\n" << JoinFaults(faults);
  }
}

// Writes a row as one line with tabs between the columns, in the order used by the expected rows
// of the next test.
std::string RowText(const EquipmentTemplate& r) {
  std::string text;
  auto add = [&text](const auto& value) {
    // The tab goes before every column but the first, which works because the first, the key, is
    // never empty.
    if (!text.empty()) text += '\t';
    // Text columns are added as they are and numbers through to_string. The choice must be made at
    // compile time, since to_string does not accept a string_view.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string_view>) {
      text += value;
    } else {
      text += std::to_string(value);
    }
  };
  add(r.key), add(r.nameid), add(r.desid), add(r.fathername), add(r.iconname), add(r.spritename), add(r.purchase);
  add(r.getPoint), add(r.pointneed), add(r.unlockNeed), add(r.type), add(r.value), add(r.index), add(r.isdefault);
  add(r.itemneed1), add(r.itemneed2), add(r.itemneed3);
  return text;
}

TEST(EquipmentTable, GivenRowsMatchExactly) {
  // In the row of 10102, 1500 is the purchase, 3 the getPoint, 54 the pointneed, 2 the type and 5
  // the value; the last three columns are the item costs.
  const char* rows[] = {
      "10101\t101\t6001\t100\ticon_room1_statue1_1\troom1_statue0_1\t0\t2\t0\t0\t2\t4\t0\t1\t0\t0\t0",
      "10102\t102\t6002\t100\ticon_room1_statue1_2\troom1_statue0_2\t1500\t3\t54\t0\t2\t5\t0\t0\t31,3\t0\t0",
      "10103\t103\t6003\t100\ticon_room1_statue1_3\troom1_statue0_3\t16500\t4\t300\t0\t2\t8\t0\t0\t31,10\t38,1\t0",
      "10104\t104\t6004\t100\ticon_room1_statue1_4\troom1_statue0_4\t60000\t5\t945\t0\t2\t10\t0\t0\t62,6\t63,6\t67,2",
      "10105\t105\t6005\t100\ticon_room1_statue1_5\troom1_statue0_5\t150000\t6\t1520\t0\t2\t12\t0\t0\t63,10\t67,4\t65,2",
      "21101\t351\t6126\t350\ticon_room2_potted_1\troom2_potted_1\t2000\t3\t40\t0\t3\t15\t0\t0\t0\t0\t0",
      "21105\t355\t6130\t350\ticon_room2_potted_5\troom2_potted_5\t170000\t11\t1630\t0\t3\t35\t0\t0\t60,1\t35,6\t67,2",
      "40201\t421\t6150\t402\ticon_room4_bed1_1\troom4_bed_01_1\t300\t2\t15\t40101\t4\t10\t0\t0\t0\t0\t0",
      "40203\t423\t6152\t402\ticon_room4_bed1_3\troom4_bed_01_3\t13000\t4\t130\t0\t4\t50\t0\t0\t0\t0\t0",
      "70102\t672\t6239\t670\ticon_room6_cooktop_1_2\troom6_cooktop_1_2\t25000\t3\t450\t0\t2\t6\t0\t0\t0\t0\t0",
      "120101\t991\t6376\t990\ticon_room12_bed1_1\troom12_bed1_1\t0\t2\t0\t0\t4\t10\t0\t1\t0\t0\t0",
      "120103\t993\t6378\t990\ticon_room12_bed1_3\troom12_bed1_3\t190000\t4\t1850\t0\t4\t50\t0\t0\t0\t0\t0",
  };
  for (std::string_view expected : rows) {
    // The text before the first tab is the key, so each line also names the row to look up.
    const EquipmentTemplate* row = EquipmentTemplate::Tem(expected.substr(0, expected.find('\t')));
    // An assert and not an expect, because the next line dereferences the row.
    ASSERT_NE(row, nullptr) << expected;
    EXPECT_EQ(RowText(*row), expected);
  }
}

TEST(EquipmentTable, LevelsSlotsAndIncomes) {
  // These keys lie just outside the table: room 1 has five levels, room 4 has three, and there is
  // no room 6.
  EXPECT_EQ(EquipmentTemplate::Tem(10106), nullptr);
  EXPECT_EQ(EquipmentTemplate::Tem(40104), nullptr);
  EXPECT_EQ(EquipmentTemplate::Tem(60101), nullptr);
  // Compares pointers: a lookup by text and one by number must give the same row object.
  EXPECT_EQ(EquipmentTemplate::Tem("10105"), EquipmentTemplate::Tem(10105));

  // Dereferences each lookup without a test, so all keys passed in must exist.
  auto sumOfValues = [](std::initializer_list<int> keys) {
    int sum = 0;
    for (int key : keys) sum += EquipmentTemplate::Tem(key)->value;
    return sum;
  };
  EXPECT_EQ(sumOfValues({10101}), 4);
  // 4 + 5 + 8, the first three levels of the slot.
  EXPECT_EQ(sumOfValues({10101, 10102, 10103}), 17);
  EXPECT_EQ(sumOfValues({11401, 11501}), 4);  // a new game's visit in room 1, before the kind's bonus
  EXPECT_EQ(sumOfValues({10201, 10202}), 5);
  // 40302 has the value 30, and 100 - 30 = 70.
  EXPECT_EQ(100 - EquipmentTemplate::Tem(40302)->value, 70);  // rest left to a monk of slot 3 at level 2

  EXPECT_EQ(EquipmentTemplate::Tem(40201)->unlockNeed, 40101);
  // Follows one chain of slots to its start: 10201 needs 10701, which needs 10601, which needs
  // 10501, which needs nothing.
  EXPECT_EQ(EquipmentTemplate::Tem(10201)->unlockNeed, 10701);
  EXPECT_EQ(EquipmentTemplate::Tem(10701)->unlockNeed, 10601);
  EXPECT_EQ(EquipmentTemplate::Tem(10601)->unlockNeed, 10501);
  EXPECT_EQ(EquipmentTemplate::Tem(10501)->unlockNeed, 0);
}

}  // namespace
