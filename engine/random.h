#pragma once
// The one random source of the game; seeded by the host so runs can be replayed.
#include <cstdint>

#include "engine/math.h"

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static Vector3 InsideUnitSphere();
};

}  // namespace engine
