// Building the world's draw list for one frame of a busy map, as both hosts do.
#include <benchmark/benchmark.h>

#include "bench/busy_map.h"
#include "engine/render/world_draw_list.h"

namespace {

void BM_WorldDrawList(benchmark::State& state) {
  bench::BuildBusyMap();
  size_t items = 0;
  for (auto _ : state) {
    const auto list = engine::CollectWorldDrawList();
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["drawings"] = static_cast<double>(items);
  engine::World::Clear();
}
BENCHMARK(BM_WorldDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
