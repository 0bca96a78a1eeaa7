/*
 * Measures the design tables in two ways: building their dictionaries from the rows, and asking
 * the templates for a row or a list. The build benchmarks construct dictionaries of their own
 * through BuildTables, so their cost recurs in each iteration, while the others go through Tem and
 * Lis.
 */
#include <benchmark/benchmark.h>

#include "tables/beg_template.h"
#include "tables/duty_template.h"
#include "tables/equipment_template.h"
#include "tables/farm_template.h"
#include "tables/fluid_template.h"
#include "tables/global_template.h"
#include "tables/guide_template.h"
#include "tables/item_template.h"
#include "tables/main_template.h"
#include "tables/miner_template.h"
#include "tables/monk_eat_template.h"
#include "tables/monk_quality_template.h"
#include "tables/monk_template.h"
#include "tables/plot_template.h"
#include "tables/room_template.h"
#include "tables/sound_template.h"
#include "tables/strings_template.h"
#include "tables/studio_template.h"
#include "tables/task_template.h"

namespace {

template <class... Tables>
std::size_t BuildTables() {
  // The fold builds one temporary dictionary per table, from left to right, and frees it before
  // the next. Returning the sum of the sizes gives the caller a result that depends on every
  // build.
  std::size_t rows = 0;
  ((rows += TableDictionary<Tables>(Tables::Rows()).size()), ...);
  return rows;
}

// What the first use of every design table costs: indexing all of its rows.
void BM_BuildEveryTable(benchmark::State& state) {
  // The tables are listed by hand, so a new one is measured only once it is added here.
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        BuildTables<RoomTemplate, GlobalTemplate, EquipmentTemplate, ItemTemplate, SoundTemplate, StringsTemplate,
                    MonkTemplate, MonkQualityTemplate, MonkEatTemplate, FluidTemplate, BegTemplate, DutyTemplate,
                    FarmTemplate, MinerTemplate, StudioTemplate, TaskTemplate, MainTemplate, PlotTemplate,
                    GuideTemplate>());
  }
}
BENCHMARK(BM_BuildEveryTable);

void BM_BuildEquipmentTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildTables<EquipmentTemplate>());
}
BENCHMARK(BM_BuildEquipmentTable);

void BM_TemByInteger(benchmark::State& state) {
  int key = 130405;
  for (auto _ : state) {
    // Makes the optimizer treat the key as unknown, so the lookup cannot be specialised for the
    // constant.
    benchmark::DoNotOptimize(key);
    benchmark::DoNotOptimize(EquipmentTemplate::Tem(key));
  }
}
BENCHMARK(BM_TemByInteger);

void BM_TemByText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GlobalTemplate::Tem("customerTaskTriggerClickNum"));
}
BENCHMARK(BM_TemByText);

void BM_TemMissing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EquipmentTemplate::Tem(60101));
}
BENCHMARK(BM_TemMissing);

void BM_LisEveryTask(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TaskTemplate::Lis());
}
BENCHMARK(BM_LisEveryTask);

}  // namespace
