#include "engine/camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/render/camera_render.h"
#include "engine/world.h"

namespace engine {

void Camera::setOrthographicSize(float size) { orthographicSize_ = std::max(size, kMinOrthographicSize); }

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = t.rotation().Inverse() * (world - t.position());
  const float halfWidth = orthographicSize_ * aspect();
  return {(local.x / halfWidth + 1) * 0.5f * static_cast<float>(Screen::width()),
          (local.y / orthographicSize_ + 1) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float halfWidth = orthographicSize_ * aspect();
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  const Vector3 local{(width > 0 ? screen.x / width * 2 - 1 : 0) * halfWidth,
                      (height > 0 ? screen.y / height * 2 - 1 : 0) * orthographicSize_, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return Ray(ScreenToWorldPoint({screen.x, screen.y, near_}), transform().forward());
}

Camera* Camera::MainCamera() {
  for (Camera* camera : World::FindObjectsOfType<Camera>())
    if (camera->main_ && camera->enabled()) return camera;
  return nullptr;
}

void Camera::Render() {
  if (target_) CameraRender::Render(*this, *target_);
}

void Camera::Configure(const Params& params) {
  setOrthographicSize(params.value("orthographicSize", orthographicSize_));
  main_ = params.value("main", main_);
  near_ = params.value("nearClipPlane", near_);
  far_ = params.value("farClipPlane", far_);
  background_ = params.color("backgroundColor", background_);
  cullingMask_ = params.value("cullingMask", cullingMask_);
  depth_ = params.value("depth", depth_);
}

}  // namespace engine
