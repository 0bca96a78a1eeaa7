/*
 * Takes the offset to the camera and turns it into yaw and pitch with zero roll; without a main
 * camera the last rotation stays.
 */
#include "screens/hud/look_at_main_camera.h"

#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/game_object.h"

void LookAtMainCamera::Update() {
  const engine::Camera* camera = engine::Camera::MainCamera();
  if (!camera) return;
  const engine::Vector3 d = camera->transform().position() - transform().position();
  constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  // Negated so that a camera above gives a negative pitch: an offset of (0, 1, 1) gives -45.
  const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees;
  transform().setEulerAngles({pitch, yaw, 0});
}
