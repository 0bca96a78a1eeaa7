#pragma once
// The real game over the late-game record the game's tests use (every unlock step, every
// slot at its top level, all eighteen monks at work), booted as the hosts boot it and run
// past the loading screen onto a full street; and what the scene benchmarks report of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>

#include "late_game.h"

namespace bench {

// `minutes` of game time in seconds; in a smoke run a tenth of a second a minute.
float GameSeconds(float minutes);

class LateGameScene {
 public:
  static constexpr float kStep = 1.0f / 60;
  LateGameScene();
  ~LateGameScene();
  LateGameScene(const LateGameScene&) = delete;
  LateGameScene& operator=(const LateGameScene&) = delete;
  bool ready() const { return ready_; }
  // Game time at a longer step, to get on quickly: the street and the visits keep their
  // pace at any step.
  static void RunFor(float gameSeconds, float step = 0.1f);
  // One frame of the window's work without the drawing: the step and the world's draw
  // list; the drawings listed.
  static size_t Frame();

 private:
  std::filesystem::path folder_;
  bool ready_ = false;
};

// The main thread's processor time so far.
std::chrono::nanoseconds ThreadCpuTime();
template <class F>
void CpuTimed(Spread& spread, F&& call) {
  const auto start = ThreadCpuTime();
  call();
  spread.Add(ThreadCpuTime() - start);
}

// The process's resident memory now, in kilobytes (VmRSS).
long ResidentMemoryKb();
// The scene's objects, active or not, and what the counters tell of it.
long WorldObjects();
void ReportScene(benchmark::State& state, long searchesBefore, long frames);

}  // namespace bench
