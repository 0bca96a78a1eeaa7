// The countdown pass of one frame over a late game, in two loads. While nothing ends:
// every monk resting, all four fields growing, all four benches working, the three duty
// posts on duty, with the miners, trips, dishes and desks the record holds. With every
// list running: besides those, three miners at work, every begging slot out, a full
// cooking queue, every desk cooling and a rescue under way. Nothing ends during either
// measurement, so the pass must allocate nothing; the allocations per pass are reported
// and the run fails if there are any.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/save/activity_data.h"
#include "frame/save/monk_data.h"
#include "frame/save/studio_kitchen_data.h"
#include "frame/save/user_data_manager.h"
#include "late_game.h"
#include "simulation/map/game_map.h"

namespace {

// Only the measuring thread counts: the save's writer thread allocates on its own.
thread_local bool counting = false;
std::atomic<long> allocations{0};

constexpr float kLong = 1e9f;  // far beyond any run of the benchmark

void EverythingCountingDown(UserDataManager& save) {
  for (MonkData& monk : save.MonkDatas())
    if (monk.id.value_or("0") != "0") monk.state = MonkData::kResting, monk.sleepCountdown = kLong;
  for (size_t f = 1; f < save.FarmFieldDatas().size(); ++f) {
    FarmFieldData& field = save.FarmFieldDatas()[f];
    field.isDoing = true, field.outputItemId = "11", field.monkId = static_cast<int>(f), field.curCountdown = kLong;
  }
  for (size_t b = 1; b < save.WorkbenchDatas().size(); ++b) {
    WorkbenchData& bench = save.WorkbenchDatas()[b];
    bench.isDoing = true, bench.outputItemId = "34", bench.outputNum = 3, bench.monkId = static_cast<int>(b + 4),
    bench.curCountdown = kLong;
  }
  DutyData* posts[] = {&save.Tower1Data(), &save.Tower2Data(), &save.Temple1Data()};
  for (int p = 0; p < 3; ++p) {
    DutyData& post = *posts[p];
    post.IsHaveMonk = post.IsDoing = true, post.IsSuc = false, post.MonkId = 9 + p, post.CountDown = kLong;
  }
  save.SetCurMarketingCD(kLong);
}

// Besides what counts down above, every list of the record that the pass walks is running.
void EveryListRunning(UserDataManager& save) {
  EverythingCountingDown(save);
  save.SetCurMarketingCount(10);
  for (WorkMonkData& miner : save.MinerMonkDatas()) miner.monkId = 1, miner.curCountdown = kLong;
  for (BegData& slot : save.BegData()) slot.IsDoing = true, slot.CountDown = kLong;
  save.FoodList().clear();
  for (int i = 0; i < 6; ++i) {
    MakeFoodData dish;
    dish.itemId = "48", dish.curCountdown = kLong;
    save.FoodList().push_back(dish);
  }
  for (DeskData& desk : save.KitchenDeskDatas()) desk.curCountdown = kLong;
  save.SetRoom12_saveCD(kLong);
}

// `minersFinding`: the farm store's next find is counting down too.
void MeasurePass(benchmark::State& state, void (*load)(UserDataManager&), bool minersFinding) {
  bench::StoreFolder folder;
  UserDataManager& save = UserDataManager::instance();
  bench::MakeLateGame(save);
  load(save);
  GameMap* map = engine::World::CreateObject("GameMap")->AddComponent<GameMap>();
  if (minersFinding) map->FarmGetItemCD = kLong;
  engine::Time::BeginFrame(1.0f / 60);
  map->FlushAllCD();  // the lists' first reads
  bench::Spread spread;
  long passes = 0;
  allocations = 0;
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60);
    bench::Timed(spread, [&] {
      counting = true;
      map->FlushAllCD();
      counting = false;
    });
    ++passes;
  }
  spread.Report(state);
  state.counters["monks"] = static_cast<double>(save.MonkDatas().size() - 1);
  state.counters["fields"] = static_cast<double>(save.FarmFieldDatas().size() - 1);
  state.counters["benches"] = static_cast<double>(save.WorkbenchDatas().size() - 1);
  state.counters["allocs_per_pass"] = passes ? static_cast<double>(allocations) / static_cast<double>(passes) : 0;
  if (allocations != 0) state.SkipWithError("the countdown pass allocated while nothing ended");
  engine::World::Clear();
  UserDataManager::IsSaveData = false;
}

void BM_CountdownPassWhileNothingEnds(benchmark::State& state) {
  MeasurePass(state, EverythingCountingDown, false);
}
BENCHMARK(BM_CountdownPassWhileNothingEnds)->Unit(benchmark::kMicrosecond);

void BM_CountdownPassEveryListRunning(benchmark::State& state) {
  MeasurePass(state, EveryListRunning, true);
}
BENCHMARK(BM_CountdownPassEveryListRunning)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts the program's allocations while the pass is measured. Both sides of the pair are
// malloc and free; an optimised build that inlines them into one function still sees
// "operator new" matched with "free" and would warn.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
