// A coin pickup as the main thread pays for it: the coins, their event, the analytics
// report with its sequence number, and the save; online, and offline with an empty or a
// full held-back list (3,000 events).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/frame_loop.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frame/currency/coin_manager.h"
#include "frame/save/user_data_manager.h"
#include "late_game.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_helper.h"

namespace {

void BM_CoinPickup(benchmark::State& state) {
  const bool offline = state.range(0) != 0;
  const long heldBack = state.range(1);
  bench::StoreFolder folder;
  std::string stored;
  for (long i = 0; i < heldBack; ++i) stored += R"({"$action":"getItem","$seq":)" + std::to_string(i) + R"(,"v1":"12"})" "+++";
  engine::Prefs::SetString(FDBrokenNetworkLog::FDKeyName, stored);
  engine::Prefs::SetInt(FendrakeHelper::kInstallKey, 1);
  UserDataManager& store = UserDataManager::instance();
  bench::MakeLateGame(store, 27 << 10);
  FendrakeHelper::Init("1224", "0123456789abcdef");
  engine::Network::SetReachability(offline ? engine::NetworkReachability::NotReachable
                                           : engine::NetworkReachability::LAN);
  engine::FrameLoop::Step(1.0f / 60);
  bench::Spread spread;
  for (auto _ : state) {
    bench::Timed(spread, [] { CoinManager::instance().AddCoin(12, false, GetItemSourceType::scene, false); });
    state.PauseTiming();
    engine::FrameLoop::Step(1.0f / 60);  // the frame around it, apart
    state.ResumeTiming();
  }
  engine::Prefs::Flush();
  spread.Report(state);
  state.counters["held_back"] = static_cast<double>(FDBrokenNetworkLog::Count());
  engine::World::Clear();
  engine::Network::SetReachability(engine::NetworkReachability::LAN);
  UserDataManager::IsSaveData = false;
}
BENCHMARK(BM_CoinPickup)
    ->ArgNames({"offline", "held_back"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 3000})
    ->Iterations(bench::Smoke() ? 3 : 1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
