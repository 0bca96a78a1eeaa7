/*
 * Fills the engine's global world with a repeatable scene for a benchmark to draw. Types are
 * registered and the asset root set before objects are instantiated from JSON, which names its
 * components and art as strings. The scene lives in the engine's shared state rather than in a
 * returned object, so the caller clears the world when done.
 */
#pragma once
// A busy map for the drawing benchmarks: 400 world sprites and 40 animated figures (the
// world demo's art) all on a portrait screen (1080 × 1920 unless given), under the main
// camera, at z = y.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input.h"
#include "engine/random.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/world.h"

namespace bench {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSprites = 400, kFigures = 40;

inline void BuildBusyMap(int width = kWidth) {
  engine::RegisterEngineTypes();
  engine::Resources::SetRoot(TEMPLE_SOURCE_DIR "/tests/hosts/fixtures/assets");
  // Integer arithmetic keeps the 9:16 shape: a width of 540 gives 540 * 1920 / 1080 = 960.
  engine::Screen::SetSize(width, width * kHeight / kWidth);
  // A fixed seed puts the same objects in the same places on each run, so timings can be compared.
  engine::Random::Seed(7);
  engine::World::Clear();
  engine::World::Instantiate(
      {{"name", "MapCamera"}, {"position", {0, 0, -10}}, {"components", {{{"type", "Camera"}, {"main", true}, {"orthographicSize", 5}}}}});
  const char* sprites[] = {"lantern", "pine", "censer", "stepping_stone"};
  for (int i = 0; i < kSprites; ++i) {
    const float x = engine::Random::Range(-2.6f, 2.6f), y = engine::Random::Range(-4.8f, 4.6f);
    engine::World::Instantiate({{"name", "Sprite" + std::to_string(i)},
                                {"position", {x, y, y}},
                                {"components", {{{"type", "SpriteRenderer"}, {"sprite", std::string("WorldDemo/") + sprites[i % 4]}}}}});
  }
  const char* animations[] = {"actor_walk", "actor_idle", "actor_salute1", "actor_farm", "actor_walk_b"};
  for (int i = 0; i < kFigures; ++i) {
    const float x = engine::Random::Range(-2.4f, 2.4f), y = engine::Random::Range(-4.5f, 3.5f);
    // The pointer is kept to shift the animation's start: figure 10 begins 0.37 seconds in.
    auto* monk = engine::World::Instantiate({{"name", "Monk" + std::to_string(i)},
                                             {"position", {x, y, y}},
                                             {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "demo_monk"},
                                                              {"animation", animations[i % 5]}}}}});
    // Each at its own moment of its animation.
    monk->GetComponent<engine::SkeletonAnimation>()->AnimationState()->GetCurrent(0)->trackTime = 0.037f * static_cast<float>(i);
  }
}

}  // namespace bench
