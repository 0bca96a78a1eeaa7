/*
 * Boots the whole game in a temporary folder and steps its frame loop until the loading panels are
 * gone, then offers ways to advance it and to measure it. The game lives in process-wide
 * singletons, so the static stepping functions act on whichever scene is booted, and one scene has
 * to be torn down before the next starts. Callers check ready() first.
 */
#include "late_game_scene.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

#include "engine/frame_loop.h"
#include "engine/render/world_draw_list.h"
#include "engine/resets.h"
#include "engine/world.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/startup_settings.h"
#include "hosts/game_boot.h"
#include "screens/frame/panel_manager.h"

namespace bench {
namespace {

constexpr int kChineseSimplified = 40;
constexpr int kMostStartFrames = 60 * 60;

// Counts the object itself plus its whole subtree, so a leaf gives 1.
long CountBelow(const engine::GameObject& object) {
  long count = 1;
  for (const auto& child : object.children()) count += CountBelow(*child);
  return count;
}

bool Loading() {
  PanelManager& panels = PanelManager::instance();
  return !GameGate::isLoad || panels.Get("UILoadingPanel") || panels.Get("UILoadingBeforePanel");
}

}  // namespace

// Five minutes are 300 seconds in a full run and half a second in a smoke run.
float GameSeconds(float minutes) { return minutes * (Smoke() ? 0.1f : 60); }

LateGameScene::LateGameScene() {
  std::string pattern = (std::filesystem::temp_directory_path() / "temple-bench-XXXXXX").string();
  folder_ = mkdtemp(pattern.data());
  // The ad-timings request is refused at once rather than waited for.
  StartupSettings::Configure({.statusServiceBase = "http://127.0.0.1:1", .adParamTimeoutSeconds = 1, .analyticsAppKey = ""});
  // The flag is static: left set by an earlier scene, it could end the wait for loading too early.
  GameGate::isLoad = false;
  if (!temple::Boot({.dataDir = folder_,
                     .language = kChineseSimplified,
                     .record = TEMPLE_SOURCE_DIR "/tests/frame/boot/fixtures/late_game.json"}))
    return;
  // At most 3600 steps, a minute of game time, so a load that hangs ends the wait. The condition
  // is then read again, since the loop may have stopped at that limit.
  for (int frame = 0; frame < kMostStartFrames && Loading(); ++frame) engine::FrameLoop::Step(kStep);
  ready_ = !Loading();
}

LateGameScene::~LateGameScene() {
  temple::Shutdown();
  engine::Resets::RunAll();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void LateGameScene::RunFor(float gameSeconds, float step) {
  // Whole steps only, so the run can pass the asked time by part of a step.
  for (float run = 0; run < gameSeconds; run += step) engine::FrameLoop::Step(step);
}

size_t LateGameScene::Frame() {
  engine::FrameLoop::Step(kStep);
  return engine::CollectWorldDrawList().size();
}

std::chrono::nanoseconds ThreadCpuTime() {
  // This clock counts the calling thread alone; time spent asleep or in other threads is left out.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

long ResidentMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

long WorldObjects() {
  long count = 0;
  for (const auto& root : engine::World::Roots()) count += CountBelow(*root);
  return count;
}

void ReportScene(benchmark::State& state, long searchesBefore, long frames) {
  state.counters["objects"] = static_cast<double>(WorldObjects());
  state.counters["rss_kb"] = static_cast<double>(ResidentMemoryKb());
  // Only searches since the caller's earlier reading count, and a run of no frames reports 0
  // instead of dividing by zero.
  state.counters["searches_per_frame"] =
      frames > 0 ? static_cast<double>(engine::World::SearchCount() - searchesBefore) / static_cast<double>(frames) : 0;
}

}  // namespace bench
