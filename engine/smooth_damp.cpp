#include "engine/smooth_damp.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

// The spring's decay over one step, exp(-omega dt) by a polynomial that stays accurate
// for the steps a frame takes.
float Decay(float omegaDt) { return 1 / (1 + omegaDt + 0.48f * omegaDt * omegaDt + 0.235f * omegaDt * omegaDt * omegaDt); }

struct Scalar {
  float v;
  Scalar operator+(Scalar o) const { return {v + o.v}; }
  Scalar operator-(Scalar o) const { return {v - o.v}; }
  Scalar operator*(float s) const { return {v * s}; }
  float Dot(Scalar o) const { return v * o.v; }
};
template <class V>
float Dot(V a, V b) {
  if constexpr (std::is_same_v<V, Scalar>) return a.Dot(b);
  else if constexpr (std::is_same_v<V, Vector2>) return a.x * b.x + a.y * b.y;
  else return Vector3::Dot(a, b);
}

template <class V>
V Step(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2 / smoothTime;
  const float decay = Decay(omega * deltaTime);
  V change = current - target;
  // The speed cap limits how far the value may be from the target it chases.
  const float maxChange = maxSpeed * smoothTime;
  if (const float length = std::sqrt(Dot(change, change)); length > maxChange && length > 0) change = change * (maxChange / length);
  const V chased = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  V output = chased + (change + temp) * decay;
  // Reaching the target ends the move there, at rest.
  if (Dot(target - current, output - target) > 0) {
    output = target;
    velocity = V{};
  }
  return output;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Scalar v{velocity};
  const Scalar out = Step(Scalar{current}, Scalar{target}, v, smoothTime, deltaTime, maxSpeed);
  velocity = v.v;
  return out.v;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  return Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  return Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
