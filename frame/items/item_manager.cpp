/*
 * Adds, finds, counts and uses up item stacks in two lists that belong to the save record, with
 * isBagNotFarm choosing the list. AddItem sends coins and stars to CoinManager and merges other
 * items into their stack, while UseItem checks the whole amount before it changes anything. Both
 * raise events for the interface and save the record after changing a list. GetItemData is the
 * shared lookup, and its pointer leads into the list itself.
 */
#include "frame/items/item_manager.h"

#include <algorithm>

#include "frame/currency/coin_manager.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/frame_hooks.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"

namespace {

constexpr const char* kCoinId = "1";
constexpr const char* kStarId = "2";

// An absent id compares unequal to every string, so a stack without an id is never matched.
bool HasId(const ItemData& stack, const std::string& id) { return stack.id == id; }

}  // namespace

List<ItemData>& ItemManager::ItemDatas() { return UserDataManager::instance().ItemDatas(); }
List<ItemData>& ItemManager::MinerItemDatas() { return UserDataManager::instance().MinerItemDatas(); }

void ItemManager::AddItem(const std::string& id, int num, bool isBagNotFarm, GetItemSourceType sourceType) {
  AddItem(ItemData(id, num), isBagNotFarm, sourceType);
}

void ItemManager::AddItem(const ItemData& item, bool isBagNotFarm, GetItemSourceType sourceType) {
  const std::string id = item.id.value_or("");
  // CoinManager is told the source is "other" here; the caller's sourceType is used only for the
  // tracking at the end.
  if (id == kCoinId) {
    CoinManager::instance().AddCoin(item.num, true, GetItemSourceType::other, false);
  } else if (id == kStarId) {
    CoinManager::instance().AddStar(item.num, GetItemSourceType::other, false);
  } else {
    List<ItemData>& list = isBagNotFarm ? ItemDatas() : MinerItemDatas();
    // The list may not exist before its first stack, and push_back below needs one.
    if (!list) list.emplace();
    if (ItemData* stack = GetItemData(id, isBagNotFarm)) {
      // Changes the stored stack in place: 3 held plus 2 added leaves one stack of 5.
      stack->num += item.num;
    } else {
      list->push_back(item);
    }
    EventMgr::Notify(isBagNotFarm ? EventUtil::onFlushTowerDisplay : EventUtil::onFlushFarmRed);
    FrameHooks::CheckTaskRed();
    UserDataManager::instance().SaveUserData();
  }
  UserDataManager& store = UserDataManager::instance();
  // Coins and stars reach this check too, since it stands outside the branches; additions to the
  // farm store do not count.
  if (isBagNotFarm && std::to_string(store.AssignItemId()) == id) {
    store.SetCurGetAssignItemNum(store.CurGetAssignItemNum() + item.num);
  }
  if (sourceType != GetItemSourceType::other) {
    FendrakeHelper::Track("getItem", {item.num, static_cast<int>(sourceType), id});
  }
}

// The pointer refers to an element of the list, so adding or erasing stacks can invalidate it; use
// it before the next change.
ItemData* ItemManager::GetItemData(const std::string& id, bool isBagNotFarm) {
  List<ItemData>& list = isBagNotFarm ? ItemDatas() : MinerItemDatas();
  if (!list) return nullptr;
  const auto it = std::find_if(list->begin(), list->end(), [&](const ItemData& stack) { return HasId(stack, id); });
  return it == list->end() ? nullptr : &*it;
}

int ItemManager::GetItemNum(const std::string& id) {
  const ItemData* stack = GetItemData(id, true);
  return stack ? stack->num : 0;
}

int ItemManager::GetCurFarmItemNum() {
  const List<ItemData>& store = MinerItemDatas();
  if (!store) return 0;
  int total = 0;
  // Negative counts are taken as 0: stacks of 5, -2 and 3 total 8.
  for (const ItemData& stack : *store) total += std::max(stack.num, 0);
  return total;
}

bool ItemManager::UseItem(const std::string& id, int num, bool isBagNotFarm, UseItemSourceType sourceType) {
  ItemData* stack = GetItemData(id, isBagNotFarm);
  if (stack == nullptr) {
    Debuger::LogWarning("UseItem: no stack of item " + id);
    return false;
  }
  // Refused before any change, so no part of the amount is taken: with 3 held and 5 asked, the 3
  // stay.
  if (stack->num < num) {
    Debuger::LogWarning("UseItem: " + std::to_string(stack->num) + " of item " + id + " held, " + std::to_string(num) +
                        " asked");
    return false;
  }
  stack->num -= num;
  if (stack->num <= 0) {
    List<ItemData>& list = isBagNotFarm ? ItemDatas() : MinerItemDatas();
    // Subtracting the start of the storage turns the pointer into an index, so the third stack
    // gives 2. The pointer must not be used after the erase.
    list->erase(list->begin() + (stack - list->data()));
  }
  // Only use from the bag is tracked; use from the farm store raises its refresh event instead.
  if (isBagNotFarm) {
    FendrakeHelper::Track("useItem", {num, static_cast<int>(sourceType), id});
  } else {
    EventMgr::Notify(EventUtil::onFlushFarmRed);
  }
  UserDataManager::instance().SaveUserData();
  return true;
}
