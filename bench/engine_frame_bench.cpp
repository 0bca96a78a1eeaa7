// One engine frame over scenes of 300, 3,000 and 10,000 components, a tenth of which have
// a per-frame update: objects of three components under a few hundred parents.
#include <benchmark/benchmark.h>

#include "engine/frame_loop.h"
#include "engine/world.h"

namespace {

struct Still : engine::Component {};

struct Ticking : engine::Component {
  long frames = 0;
  void Update() override { ++frames; }
};

void BM_EngineFrame(benchmark::State& state) {
  engine::World::Clear();
  const long components = state.range(0);
  engine::GameObject* parent = nullptr;
  for (long i = 0; i < components / 3; ++i) {
    if (i % 20 == 0) parent = engine::World::CreateObject("Group");
    engine::GameObject* object = engine::World::CreateObject("Thing", parent);
    object->AddComponent<Still>();
    object->AddComponent<Still>();
    // Every tenth component ticks.
    if (i % 10 < 3) {
      object->AddComponent<Ticking>();
    } else {
      object->AddComponent<Still>();
    }
  }
  engine::FrameLoop::Step(1.0f / 60);  // the starts
  for (auto _ : state) engine::FrameLoop::Step(1.0f / 60);
  engine::World::Clear();
}
BENCHMARK(BM_EngineFrame)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
