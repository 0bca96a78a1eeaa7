/*
 * Tests a ray against a turned and scaled box by cutting the ray with three pairs of parallel
 * planes, one pair per axis, and keeping the stretch that lies between all of them.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"

namespace engine {

namespace {

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

void BoxCollider::setSize(Vector3 size) { size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}; }

// The ray is carried into the box's local space without renormalising, so the slab
// parameters stay world distances.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Transform& t = transform();
  const Quaternion toLocal = t.rotation().Inverse();
  const Vector3 scale = t.lossyScale();
  // A flat box cannot be hit, and unscale would divide by zero.
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return std::nullopt;
  const auto unscale = [scale](Vector3 v) { return Vector3{v.x / scale.x, v.y / scale.y, v.z / scale.z}; };
  const Vector3 origin = unscale(toLocal * (ray.origin - t.position()));
  const Vector3 direction = unscale(toLocal * ray.direction);
  const Vector3 low = center_ - size_ / 2, high = center_ + size_ / 2;

  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = Axis(origin, axis), d = Axis(direction, axis);
    const float lo = Axis(low, axis), hi = Axis(high, axis);
    // Parallel to this pair of planes, the ray either misses outright or is not limited by this
    // axis.
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) return std::nullopt;
      continue;
    }
    float a = (lo - o) / d, b = (hi - o) / d;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return std::nullopt;
  }
  // For a unit box at the origin, a ray from z = -5 along +z enters at 4.5. From the centre it
  // would be -0.5, and a box behind the ray is negative too.
  if (enter < 0) return std::nullopt;
  return enter;
}

void BoxCollider::Configure(const Params& params) {
  center_ = params.vector3("center", center_);
  // Goes through setSize so that low stays at or below high in Intersect.
  setSize(params.vector3("size", size_));
}

}  // namespace engine
