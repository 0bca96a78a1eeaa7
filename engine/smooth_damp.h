#pragma once
// Critically damped smoothing: a value follows a moving target like a spring that
// neither overshoots nor oscillates, settling in about `smoothTime` seconds. The caller
// keeps the velocity between frames (start it at zero). A step never passes the target,
// and the speed can be capped.
#include <limits>

#include "engine/math.h"

namespace engine {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kNoSpeedLimit);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kNoSpeedLimit);

}  // namespace engine
