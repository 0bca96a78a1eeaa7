#pragma once
// The map's random draws, through one place a test can replace.
#include <functional>

struct MapRandom {
  // A uniform real in [min, max].
  static inline std::function<float(float, float)> Real;
  // A uniform integer in [min, max).
  static inline std::function<int(int, int)> Int;

  static float DrawReal(float min, float max);
  static int DrawInt(int min, int max);
};
