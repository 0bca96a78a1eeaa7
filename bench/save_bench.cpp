// One full save of a late-game record (JSON, scramble, Triple-DES, Base64, the batched
// write to the file-backed preference store) and one load of it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs.h"
#include "frame/crypto/crypt_settings.h"
#include "frame/save/user_data_manager.h"
#include "tables/item_template.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    engine::Prefs::Open(path_);
  }
  ~BenchFolder() {
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

 private:
  std::filesystem::path path_;
};

// Every room furnished, every monk hired, a full bag, open story lists and a long play.
void MakeLateGame(UserDataManager& store) {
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
  store.SentedTaskKeys() = std::vector<std::string>{};
  for (int task = 3001; task < 3200; ++task) store.SentedTaskKeys()->push_back(std::to_string(task));
  UserDataManager::IsSaveData = true;
}

void BM_SaveLateGameRecord(benchmark::State& state) {
  BenchFolder folder;
  UserDataManager& store = UserDataManager::instance();
  MakeLateGame(store);
  for (auto _ : state) store.SaveUserData();
  state.SetLabel(std::to_string(engine::Prefs::GetString(UserDataManager::key_userData).size()) + " stored bytes");
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_SaveLateGameRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadLateGameRecord(benchmark::State& state) {
  BenchFolder folder;
  UserDataManager& store = UserDataManager::instance();
  MakeLateGame(store);
  store.SaveUserData();
  UserDataManager::IsSaveData = false;
  for (auto _ : state) {
    store.LoadData();
    benchmark::DoNotOptimize(store.MyUserData().star);
  }
}
BENCHMARK(BM_LoadLateGameRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
