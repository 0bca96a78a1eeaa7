// Opening the preference store of a late-game record, with its check of the file.
#include <benchmark/benchmark.h>

#include "engine/prefs.h"
#include "frame/save/user_data_manager.h"
#include "late_game.h"

namespace {

void BM_OpenStore(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, 27 << 10);
  store.SaveUserData();
  UserDataManager::IsSaveData = false;
  engine::Prefs::Close();
  for (auto _ : state) {
    engine::Prefs::Open(folder.path());
    engine::Prefs::Close();
  }
  engine::Prefs::Open(folder.path());
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
