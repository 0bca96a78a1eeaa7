// The catch-up after thirty days away, with the save it ends in.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/clock.h"
#include "engine/prefs.h"
#include "frame/offline/offline_catch_up.h"
#include "frame/save/user_data_manager.h"
#include "late_game.h"

namespace {

void BM_ThirtyDaysAway(benchmark::State& state) {
  bench::StoreFolder folder;
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, 27 << 10);
  engine::WallClock::SetFake(std::chrono::system_clock::now(), std::chrono::hours(8));
  for (auto _ : state) {
    state.PauseTiming();
    // Leaving now and then moving the clock on gives each iteration the same thirty days, though
    // the clock itself runs on: after three iterations it is 90 days ahead. The record is not
    // restored, so each catch-up starts from what the last one left.
    store.SetLastLeaveDate(engine::WallClock::LocalNow());
    engine::WallClock::Advance(std::chrono::hours(24 * 30));
    state.ResumeTiming();
    OfflineCatchUp::Run();
  }
  engine::Prefs::Flush();
  engine::WallClock::UseSystem();
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_ThirtyDaysAway)->Unit(benchmark::kMicrosecond);

}  // namespace
