// The real game as the hosts start it: boot to the first frame, and the frames of the
// game scene over a late-game record (their spread, and the process's peak memory).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/frame_loop.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frame/gate/game_gate.h"
#include "frame/save/user_data_manager.h"
#include "simulation/figures/customer.h"
#include "simulation/map/game_map.h"
#include "hosts/game_boot.h"
#include "late_game.h"

namespace {

constexpr int kChineseSimplified = 40;
constexpr float kStep = 1.0f / 60;

// A data folder holding a late-game record whose tutorial is over.
class GameFolder {
 public:
  GameFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    engine::Prefs::Open(path_);
    bench::MakeLateGame(UserDataManager::instance(), 27 << 10);
    UserDataManager::instance().SaveUserData();
    UserDataManager::IsSaveData = false;
    engine::Prefs::Close();
  }
  ~GameFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;
  temple::BootOptions Options() const { return {.dataDir = path_, .language = kChineseSimplified}; }

 private:
  std::filesystem::path path_;
};

void BM_BootToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    GameFolder folder;
    GameGate::isLoad = false;
    state.ResumeTiming();
    temple::Boot(folder.Options());
    engine::FrameLoop::Step(kStep);
    state.PauseTiming();
    temple::Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToFirstFrame)->Unit(benchmark::kMillisecond);

// A minute of the game scene over the late-game record: the map's frame step (countdowns,
// taps, passive income, coin drops, the autosave every 1.5 s) with the panels and the
// managers. The saves fall on about one frame in ninety, so the p99 is a save's frame.
void BM_GameSceneFrame(benchmark::State& state) {
  GameFolder folder;
  GameGate::isLoad = false;
  temple::Boot(folder.Options());
  for (int i = 0; i < 600 && !GameGate::isLoad; ++i) engine::FrameLoop::Step(kStep);
  if (!engine::World::FindObjectOfType<GameMap>()) state.SkipWithError("the game scene has no map");
  bench::Spread spread;
  for (auto _ : state) bench::Timed(spread, [] { engine::FrameLoop::Step(kStep); });
  spread.Report(state);
  state.counters["components"] = static_cast<double>(engine::World::FindObjectsOfType<engine::Component>().size());
  state.counters["visitors"] = static_cast<double>(engine::World::FindObjectsOfType<Customer>().size());
  state.counters["peak_kb"] = static_cast<double>(bench::PeakMemoryKb());
  temple::Shutdown();
}
BENCHMARK(BM_GameSceneFrame)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
