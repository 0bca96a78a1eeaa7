#pragma once
#include "engine/math.h"

namespace engine {

// A half-line; the direction is kept at unit length.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
