#pragma once
// The player's item stacks: the bag and the farm workers' produce store, both lists of
// the save record. A list holds at most one stack per id, in the order the ids first
// arrived; a stack used up is removed. Ids "1" and "2" are coins and stars: adding them
// pays the currency instead of storing a stack.
#include <string>

#include "frame/currency/item_source_type.h"
#include "frame/save/item_data.h"
#include "frame/singletons/base_singleton.h"

class ItemManager : public BaseSingleton<ItemManager> {
 public:
  // The save record's lists, as they are stored (none until the first stack arrives).
  List<ItemData>& ItemDatas();
  List<ItemData>& MinerItemDatas();

  void AddItem(const ItemData& item, bool isBagNotFarm, GetItemSourceType sourceType);
  void AddItem(const std::string& id, int num, bool isBagNotFarm, GetItemSourceType sourceType);
  // The stack of the id in the bag (true) or the store (false), or none.
  ItemData* GetItemData(const std::string& id, bool isBagNotFarm);
  // The count of the id in the bag; the store is never consulted.
  int GetItemNum(const std::string& id);
  // The produce store's total, stacks with a negative count left out.
  int GetCurFarmItemNum();
  // Lowers the stack by num, removing it when it reaches 0. A missing stack, or one that
  // holds fewer than num, is refused: false, nothing changes (logged).
  bool UseItem(const std::string& id, int num, bool isBagNotFarm, UseItemSourceType sourceType);
};
