// The per-frame heartbeat: raising event 1 and the timer pass it drives.
#include <benchmark/benchmark.h>

#include "engine/time.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/timing/timer.h"

namespace {

struct Counter {
  long calls = 0;
  void OnUpdate() { ++calls; }
};

void BM_NotifyWithTenHandlers(benchmark::State& state) {
  // Starts with no handlers left over from earlier code, so a notification reaches just the ten
  // registered below.
  EventMgr::Release();
  Counter counters[10];
  // The bus is given pointers to counters on this stack frame, so they must be released before the
  // function returns.
  for (Counter& c : counters) EventMgr::Register(EventUtil::onApplicationUpdate, &c, &Counter::OnUpdate);
  for (auto _ : state) EventMgr::Notify(EventUtil::onApplicationUpdate);
  benchmark::DoNotOptimize(counters[0].calls);
  EventMgr::Release();
}
BENCHMARK(BM_NotifyWithTenHandlers);

void BM_TimerPassWithLiveTimers(benchmark::State& state) {
  Timer::DestroyAllTimer(false);
  long calls = 0;
  // Intervals run from 0.5 seconds in steps of 0.01, up to 1.49 for 100 timers. The callbacks hold
  // a reference to calls, so the timers are destroyed before it goes out of scope.
  for (int i = 0; i < state.range(0); ++i)
    Timer::CallBackOfIntervalTimer(0.5f + 0.01f * static_cast<float>(i), [&calls](const TimerArgs&) { ++calls; });
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60);
    Timer::Update();
  }
  benchmark::DoNotOptimize(calls);
  Timer::DestroyAllTimer(false);
  engine::Time::Reset();
}
BENCHMARK(BM_TimerPassWithLiveTimers)->Arg(10)->Arg(100);

}  // namespace
