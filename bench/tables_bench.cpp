#include <benchmark/benchmark.h>

#include "tables/room_template.h"

static void BM_RoomTem(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RoomTemplate::Tem(12));
}
BENCHMARK(BM_RoomTem);
