// What each task condition measures: the table's condition names against the save
// record's counters.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "frame/debug/debuger.h"
#include "frame/items/item_manager.h"
#include "frame/save/equipment_data.h"
#include "frame/save/user_data_manager.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/map/global_manager.h"

namespace {

using Measure = std::function<float(UserDataManager& store, int id)>;

// Every measure answers in float, because the money total shares the same function type as the
// whole-number counters.
float Count(int n) { return static_cast<float>(n); }

float OwnedMonks(UserDataManager& store) {
  // Entry 0 and the placeholders that keep a later monk at its index hold no real id.
  const auto& monks = store.MonkDatas();
  // Counts only entries with a real id: a list holding no id, "0", "3" and "5" gives 2.
  return Count(static_cast<int>(std::count_if(monks.begin(), monks.end(), [](const MonkData& monk) {
    const std::string id = monk.id.value_or("");
    return !id.empty() && id != "0";
  })));
}

// The key packs three numbers: 80203 means room 8 (80203 / 10000), slot 2 (203 / 100) and an
// unlock count of at least 3 (80203 % 100). The answer is 1 or 0, so a table target of 1 makes it
// a yes-or-no condition.
float EquipmentBought(int key) {
  const std::vector<EquipmentData>* slots = GlobalManager::instance().GetRoomDataById(key / 10000);
  const int slot = (key % 10000) / 100;
  // An unknown room or a slot beyond its list counts as not bought.
  if (!slots || slot < 0 || slot >= static_cast<int>(slots->size())) return 0;
  return (*slots)[static_cast<size_t>(slot)].unlockSecondaryNum >= key % 100 ? 1.0f : 0.0f;
}

// The names must match the table's execute_condition exactly, and a new condition needs an entry
// here. Names measured since a task opened, such as "out" or "begFast", also need a branch in
// TaskManager::RestartCounter, or a new task would start with the progress of earlier ones.
const std::map<std::string, Measure, std::less<>>& Measures() {
  // Built once, on the first call. The entries hold no values, only functions that read the save
  // when asked, so progress is current at each call.
  static const std::map<std::string, Measure, std::less<>> measures = {
      {"dAll", [](UserDataManager& s, int) { return Count(s.Daily_taskNum()); }},
      {"dCustomer", [](UserDataManager& s, int) { return Count(s.Daily_customerNum()); }},
      {"dBeg", [](UserDataManager& s, int) { return Count(s.Daily_beg()); }},
      {"dTower1", [](UserDataManager& s, int) { return Count(s.Daily_tower1()); }},
      {"dTower2", [](UserDataManager& s, int) { return Count(s.Daily_tower2()); }},
      {"dTower3", [](UserDataManager& s, int) { return Count(s.Daily_tower3()); }},
      {"dFarm", [](UserDataManager& s, int) { return Count(s.Daily_farm()); }},
      {"dGift", [](UserDataManager& s, int) { return Count(s.Daily_gift()); }},
      {"star", [](UserDataManager& s, int) { return Count(s.Star()); }},
      {"money",
       [](UserDataManager& store, int) { return std::strtof(store.CoinsEarned().ToString().c_str(), nullptr); }},
      {"outAll", [](UserDataManager& s, int) { return Count(s.TotalCustomerNum()); }},
      {"room", [](UserDataManager& s, int) { return Count(s.Cumulative_equipNum()); }},
      {"monk", [](UserDataManager& s, int) { return OwnedMonks(s); }},
      {"upFarmAll",
       [](UserDataManager& s, int) {
         // Starting from 0 makes an empty field list measure 0.
         int highest = 0;
         for (const FarmFieldData& field : s.FarmFieldDatas()) highest = std::max(highest, field.lv);
         return Count(highest);
       }},
      {"farmLv",
       [](UserDataManager& s, int level) {
         // Here the id is a level, and the result is how many fields have reached it: levels 1, 3
         // and 5 with id 3 give 2.
         const auto& fields = s.FarmFieldDatas();
         return Count(static_cast<int>(
             std::count_if(fields.begin(), fields.end(), [level](const FarmFieldData& field) { return field.lv >= level; })));
       }},
      {"upFarm", [](UserDataManager& s, int) { return Count(s.MinerLv()); }},
      {"begAll", [](UserDataManager& s, int) { return Count(s.Cumulative_begNum()); }},
      {"ad", [](UserDataManager& s, int) { return Count(s.Condition_rewardAd_num()); }},
      // The lifetime tower names are crossed in the table: the drum-tower line carries
      // "tower1All", the bell-tower line "tower2All", and each counts the tower it names.
      {"tower1All", [](UserDataManager& s, int) { return Count(s.Cumulative_tower2Num()); }},
      {"tower2All", [](UserDataManager& s, int) { return Count(s.Cumulative_tower1Num()); }},
      {"tower3All", [](UserDataManager& s, int) { return Count(s.Cumulative_tower3Num()); }},
      {"buyRoom",
       [](UserDataManager& s, int step) {
         // The id is looked for among the unlocked room ids; the answer is 1 when it is there and
         // 0 otherwise.
         const std::vector<int>& owned = s.UnlockRoomIds();
         return std::find(owned.begin(), owned.end(), step) != owned.end() ? 1.0f : 0.0f;
       }},
      {"buyEquip", [](UserDataManager&, int key) { return EquipmentBought(key); }},
      {"getItem", [](UserDataManager&, int item) { return Count(ItemManager::instance().GetItemNum(std::to_string(item))); }},
      {"out", [](UserDataManager& s, int) { return Count(s.CurCustomerNum()); }},
      {"farmFast", [](UserDataManager& s, int) { return Count(s.CurCustomerFarmNum()); }},
      {"tower1Fast", [](UserDataManager& s, int) { return Count(s.CurCustomerTower1()); }},
      {"tower2Fast", [](UserDataManager& s, int) { return Count(s.CurCustomerTower2()); }},
      {"tower3Fast", [](UserDataManager& s, int) { return Count(s.CurCustomerTower3()); }},
      {"giftFast", [](UserDataManager& s, int) { return Count(s.CurSendGiftNum()); }},
      {"begFast", [](UserDataManager& s, int) { return Count(s.CurBegNum()); }},
      {"begFastSolo", [](UserDataManager& s, int) { return Count(s.CurBegSoloNum()); }},
  };
  return measures;
}

}  // namespace

// The id means something different to each condition: a room, a packed equipment key, an item or a
// field level. Most measures ignore it, and id2 is not used by any.
float TaskManager::GetNumByCondition(const std::string& condition, int id, int /*id2*/) {
  const auto& measures = Measures();
  const auto found = measures.find(condition);
  // An unknown name measures 0, so a task with a positive target stays incomplete instead of
  // stopping the caller.
  if (found == measures.end()) {
    Debuger::LogError("这个真没有:" + condition);
    return 0;
  }
  // The store is passed in afresh on each call; nothing measured is cached between calls.
  return found->second(UserDataManager::instance(), id);
}
