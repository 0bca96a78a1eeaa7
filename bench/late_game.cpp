#include "late_game.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data_manager.h"
#include "tables/item_template.h"

namespace bench {

StoreFolder::StoreFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
  engine::Prefs::Open(path_);
  engine::Prefs::StartWriter();  // as the game runs it
}

StoreFolder::~StoreFolder() {
  engine::Prefs::Close();
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void MakeLateGame(UserDataManager& store, std::size_t jsonBytes) {
  CryptSettings::Configure({.saveCipherKey = "benchmark-key-of-24-char",
                            .saveCipherVector = "vector-8",
                            .tripleDesMasks = {.even = 0x11, .odd = 0x22},
                            .aesMasks = {.even = 0x33, .odd = 0x44}});
  store.Start();
  UserData& data = store.MyUserData();
  data.isShowFastTask = true;
  data.star = 4800;
  data.cumulativeTime = 1.7e6f;
  UserDataManager::TotalCoin = BigDecimal("98765432109876543210987654321.25");
  UserDataManager::TotalCoin_Accumulated = BigDecimal("123456789012345678901234567890");
  for (std::vector<EquipmentData>* room :
       {&store.EqDatas_room1(), &store.EqDatas_room2(), &store.EqDatas_room3(), &store.EqDatas_room4(),
        &store.EqDatas_room5(), &store.EqDatas_room7(), &store.EqDatas_room9(), &store.EqDatas_room11(),
        &store.EqDatas_room12(), &store.EqDatas_room13()}) {
    for (EquipmentData& slot : *room) slot.unlockSecondaryNum = slot.curSecondaryId = 3;
  }
  for (int monk = 2; monk <= 18; ++monk) store.MonkDatas().emplace_back(std::to_string(monk), monk <= 10 ? 1 : 2);
  store.ItemDatas() = std::vector<ItemData>{};
  for (const ItemTemplate* row : ItemTemplate::Dic()) store.ItemDatas()->emplace_back(std::string(row->key), 37);
  store.PlotDatas_pos1();
  store.PlotDatas_pos5();
  store.PlotDatas_pos10();
  store.BegData();
  store.FarmFieldDatas();
  store.WorkbenchDatas();
  store.KitchenDeskDatas();
  store.MinerMonkDatas();
  store.UnlockRoomIds().clear();
  for (int step = 1; step <= 16; ++step) store.UnlockRoomIds().push_back(step);  // every unlock step of the map
  store.SentedTaskKeys() = std::vector<std::string>{};
  for (int task = 3001; task < 3200; ++task) store.SentedTaskKeys()->push_back(std::to_string(task));
  if (jsonBytes > 0) {
    // Smaller: fewer reported tasks, items, monks and story lists; larger: more tasks.
    const auto size = [&data] { return SaveJsonWriter::Write(data).size(); };
    std::vector<std::string>& tasks = *store.SentedTaskKeys();
    while (size() > jsonBytes && !tasks.empty()) tasks.pop_back();
    while (size() > jsonBytes && !store.ItemDatas()->empty()) store.ItemDatas()->pop_back();
    while (size() > jsonBytes && store.MonkDatas().size() > 2) store.MonkDatas().pop_back();
    for (List<PlotData>* plots : {&data.plotDatas_pos10, &data.plotDatas_pos5, &data.plotDatas_pos1})
      if (size() > jsonBytes) plots->reset();
    for (int task = 100000; size() < jsonBytes; ++task) tasks.push_back(std::to_string(task));
  }
  UserDataManager::IsSaveData = true;
}

void Spread::Report(benchmark::State& state) {
  if (samples_.empty()) return;
  std::sort(samples_.begin(), samples_.end());
  const auto us = [](std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
  };
  state.counters["p50_us"] = us(samples_[samples_.size() / 2]);
  state.counters["p99_us"] = us(samples_[std::min(samples_.size() - 1, samples_.size() * 99 / 100)]);
  state.counters["max_us"] = us(samples_.back());
  samples_.clear();
}

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace bench
