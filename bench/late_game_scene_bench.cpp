// The late-game scene as a player leaves it open: frames of the step and the world's draw
// list over its first five minutes and over five minutes after two hours (the main
// thread's processor time a frame, the objects, the resident memory and the world searches
// a frame), a coin pickup tapped on its map, and the catch-up after thirty days away from
// its busy temple, with the save it ends in.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/world.h"
#include "frame/numbers/big_decimal.h"
#include "frame/offline/offline_catch_up.h"
#include "frame/save/user_data_manager.h"
#include "late_game_scene.h"
#include "simulation/figures/money_script.h"
#include "simulation/map/entrance.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"

namespace {

using bench::LateGameScene;

constexpr float kMeasuredMinutes = 5;
constexpr int kVisitArea = 11;  // the first hall's front points, where most visits pay

int FramesOf(float gameSeconds) { return static_cast<int>(gameSeconds / LateGameScene::kStep); }

// Arg: the minutes of game time before the five measured.
void BM_LateGameFrame(benchmark::State& state) {
  LateGameScene scene;
  if (!scene.ready()) {
    state.SkipWithError("the late-game scene did not get past its loading screen");
    return;
  }
  LateGameScene::RunFor(bench::GameSeconds(static_cast<float>(state.range(0))));
  const long searches = engine::World::SearchCount();
  bench::Spread spread;
  long frames = 0;
  size_t drawings = 0;
  for (auto _ : state) {
    bench::CpuTimed(spread, [&drawings] { drawings = LateGameScene::Frame(); });
    ++frames;
  }
  spread.Report(state);
  bench::ReportScene(state, searches, frames);
  state.counters["drawings"] = static_cast<double>(drawings);
}
BENCHMARK(BM_LateGameFrame)
    ->ArgName("minutes_before")
    ->Arg(0)
    ->Arg(115)
    ->Iterations(FramesOf(bench::GameSeconds(kMeasuredMinutes)))
    ->Unit(benchmark::kMicrosecond);

// A tap on a landed coin of the busiest visit area: the coins, their event and the
// panels that show them, the analytics report and the save.
void BM_CoinPickupInScene(benchmark::State& state) {
  LateGameScene scene;
  if (!scene.ready()) {
    state.SkipWithError("the late-game scene did not get past its loading screen");
    return;
  }
  LateGameScene::RunFor(bench::GameSeconds(kMeasuredMinutes));
  Entrance* entrance = GlobalManager::instance().GameMap()->MyEntrance.get();
  bench::Spread spread;
  for (auto _ : state) {
    state.PauseTiming();
    entrance->ShowMoneyEffect(entrance->transform().position(), BigDecimal("145"), kVisitArea);
    LateGameScene::RunFor(MoneyScript::kFallSeconds + 0.1f, LateGameScene::kStep);
    MoneyScript* landed = nullptr;
    for (const auto& lying : entrance->CurMoneyScripts)
      if (MoneyScript* coin = lying.get(); coin && coin->MyAreaId == kVisitArea && coin->isTweenEnd) landed = coin;
    state.ResumeTiming();
    if (landed) bench::CpuTimed(spread, [landed] { landed->OnClick(); });
  }
  spread.Report(state);
}
BENCHMARK(BM_CoinPickupInScene)->Iterations(bench::Smoke() ? 3 : 300)->Unit(benchmark::kMicrosecond);

// Every iteration starts from the busy temple as it stood before the first: every monk at
// work, every trip, crop, job and dish under way, all ending in the thirty days, the
// figures of the last catch-up gone.
void BM_ThirtyDaysAwayFromTheBusyTemple(benchmark::State& state) {
  engine::WallClock::SetFake(std::chrono::system_clock::now(), std::chrono::hours(8));
  {
    LateGameScene scene;
    if (!scene.ready()) {
      state.SkipWithError("the late-game scene did not get past its loading screen");
      engine::WallClock::UseSystem();
      return;
    }
    LateGameScene::RunFor(bench::GameSeconds(1));
    UserDataManager& store = UserDataManager::instance();
    const UserData busy = store.MyUserData();
    bench::Spread spread;
    for (auto _ : state) {
      state.PauseTiming();
      // A frame as the game runs after each catch-up: what the last one let go is gone
      // before the next starts.
      engine::FrameLoop::Step(LateGameScene::kStep);
      store.SetMyUserData(busy);
      store.SetLastLeaveDate(engine::WallClock::LocalNow());
      engine::WallClock::Advance(std::chrono::hours(24 * 30));
      state.ResumeTiming();
      bench::CpuTimed(spread, OfflineCatchUp::Run);
    }
    spread.Report(state);
  }
  engine::WallClock::UseSystem();
}
BENCHMARK(BM_ThirtyDaysAwayFromTheBusyTemple)->Iterations(bench::Smoke() ? 3 : 200)->Unit(benchmark::kMicrosecond);

}  // namespace
