/*
 * Draws from one generator with a fixed first seed, so the same order of calls repeats the same
 * numbers.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine{0x7e3a1e5eedULL};
  return engine;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
  // Floats hold every whole number up to 2^24 exactly, and both bounds are included, so 1 can come
  // up.
  return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Engine())) /
         static_cast<float>(1u << 24);
}

Vector3 Random::InsideUnitSphere() {
  // Redraws until a point of the cube lies in the sphere; the number of draws varies.
  for (;;) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine
