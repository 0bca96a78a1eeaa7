/*
 * Builds the input of the benchmarks and sums up their timings. StoreFolder opens the process-wide
 * preference store in a temporary folder, so one has to be alive before MakeLateGame fills the
 * user data manager. MakeLateGame writes the record's fields first and then fits its JSON to the
 * wanted size by measuring real output of SaveJsonWriter. Spread gathers durations during a run
 * and turns them into counters once the run is over.
 */
#include "late_game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/save/save_json_writer.h"
#include "frame/save/user_data_manager.h"
#include "tables/item_template.h"

namespace bench {

bool Smoke() { return std::getenv("TEMPLE_BENCH_SMOKE") != nullptr; }

StoreFolder::StoreFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's, which is why the pattern is a local,
  // writable string.
  path_ = mkdtemp(pattern.data());
  engine::Prefs::Open(path_);
  engine::Prefs::StartWriter();  // as the game runs it
}

StoreFolder::~StoreFolder() {
  // The store is closed before its folder is deleted. The error_code overload keeps a failed
  // deletion from throwing out of a destructor.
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
  store.SetCoins(BigDecimal("98765432109876543210987654321.25"));
  store.SetCoinsEarned(BigDecimal("123456789012345678901234567890"));
  for (std::vector<EquipmentData>* room :
       {&store.EqDatas_room1(), &store.EqDatas_room2(), &store.EqDatas_room3(), &store.EqDatas_room4(),
        &store.EqDatas_room5(), &store.EqDatas_room7(), &store.EqDatas_room9(), &store.EqDatas_room11(),
        &store.EqDatas_room12(), &store.EqDatas_room13()}) {
    for (EquipmentData& slot : *room) slot.unlockSecondaryNum = slot.curSecondaryId = 3;
  }
  // Appends 17 monks to those already there: 2 to 10 get a second value of 1, and 11 to 18 get 2.
  for (int monk = 2; monk <= 18; ++monk) store.MonkDatas().emplace_back(std::to_string(monk), monk <= 10 ? 1 : 2);
  // The list can be unset, so it is given an empty vector before anything is added through it.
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
  // 199 keys of four digits, 3001 to 3199.
  for (int task = 3001; task < 3200; ++task) store.SentedTaskKeys()->push_back(std::to_string(task));
  if (jsonBytes > 0) {
    // Smaller: fewer reported tasks, items, monks and story lists; larger: more tasks. Each
    // round takes off what the bytes still too many would hold at `most` bytes an entry
    // (no entry is larger, so it never takes too many), and adds likewise, so that a few
    // rounds of writing the record reach the size.
    const auto size = [&data] { return SaveJsonWriter::Write(data).size(); };
    const auto trim = [&](auto& list, std::size_t keep, std::size_t most) {
      for (std::size_t now = size(); now > jsonBytes && list.size() > keep; now = size()) {
        // With 30000 bytes now, 27648 wanted and `most` at 16, the excess of 2352 takes off 147
        // entries. The floor of 1 keeps the loop moving when the excess is below `most`, and the
        // cap keeps `keep` entries.
        const std::size_t off = std::min(list.size() - keep, std::max<std::size_t>(1, (now - jsonBytes) / most));
        list.erase(list.end() - static_cast<std::ptrdiff_t>(off), list.end());
      }
    };
    std::vector<std::string>& tasks = *store.SentedTaskKeys();
    trim(tasks, 0, 16);
    trim(*store.ItemDatas(), 0, 64);
    trim(store.MonkDatas(), 2, 512);
    // The size is measured again before each list, so lists are dropped only until the record
    // fits.
    for (List<PlotData>* plots : {&data.plotDatas_pos10, &data.plotDatas_pos5, &data.plotDatas_pos1})
      if (size() > jsonBytes) plots->reset();
    // A record 1600 bytes short gets 100 more keys, then is measured again. Numbering from the
    // list's growing length makes each added key differ from the others and from the four-digit
    // ones.
    for (std::size_t now = size(); now < jsonBytes; now = size())
      for (std::size_t more = std::max<std::size_t>(1, (jsonBytes - now) / 16); more > 0; --more)
        tasks.push_back(std::to_string(100000 + tasks.size()));
  }
  // This static flag outlives the store, so the benchmarks that call this function turn it off
  // again when they are done.
  UserDataManager::IsSaveData = true;
}

void Spread::Report(benchmark::State& state) {
  // Without samples there is no element to index, and no counters are set.
  if (samples_.empty()) return;
  std::sort(samples_.begin(), samples_.end());
  const auto us = [](std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
  };
  state.counters["p50_us"] = us(samples_[samples_.size() / 2]);
  // Of 1000 sorted samples this takes index 990; of 3 it takes index 2, which is also the maximum.
  state.counters["p99_us"] = us(samples_[std::min(samples_.size() - 1, samples_.size() * 99 / 100)]);
  state.counters["max_us"] = us(samples_.back());
  samples_.clear();
}

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  // The number starts after the six characters of the label; stol skips the blanks before it and
  // stops at the unit. Where the file or the line is absent the result is 0.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace bench
