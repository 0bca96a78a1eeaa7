#pragma once
// What the benchmarks measure against: a late-game save record of a chosen size in a
// preference store of its own, and the spread of per-call times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <vector>

class UserDataManager;

namespace bench {

// TEMPLE_BENCH_SMOKE set: each benchmark runs a few iterations and short run-ups, so that
// the tests see every one of them run in a moment.
bool Smoke();

// A fresh folder with a file-backed preference store open in it, writing on its writer
// thread as in the game; both go at the end.
class StoreFolder {
 public:
  StoreFolder();
  ~StoreFolder();
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Every unlock step owned, every room furnished, every monk hired, a full bag and a long
// play, grown to about `jsonBytes` of JSON by its list of reported tasks; saving is
// allowed. 0: as it comes.
void MakeLateGame(UserDataManager& store, std::size_t jsonBytes = 0);

// Per-call times of a benchmark's iterations, reported as p50, p99 and max counters (µs).
class Spread {
 public:
  void Add(std::chrono::steady_clock::duration took) { samples_.push_back(took); }
  void Report(benchmark::State& state);

 private:
  std::vector<std::chrono::steady_clock::duration> samples_;
};

// Times one call into the spread while the benchmark runs it.
template <class F>
void Timed(Spread& spread, F&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  spread.Add(std::chrono::steady_clock::now() - start);
}

// The process's peak resident memory so far, in kilobytes (VmHWM).
long PeakMemoryKb();

}  // namespace bench
