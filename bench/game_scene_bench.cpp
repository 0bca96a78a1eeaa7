// The real game as the hosts start it: boot to the first frame over a late-game record
// (the frames of its scene: late_game_scene_bench.cpp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/frame_loop.h"
#include "engine/prefs.h"
#include "frame/gate/game_gate.h"
#include "frame/save/user_data_manager.h"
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

}  // namespace
