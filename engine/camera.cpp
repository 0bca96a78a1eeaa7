#include "engine/camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/params.h"
#include "engine/render/camera_render.h"
#include "engine/world.h"

namespace engine {
namespace {

// Every camera there is: the main one is looked for among these few, asked each frame by
// whatever follows the map on the screen.
std::vector<Camera*>& AllCameras() {
  static std::vector<Camera*> all;
  return all;
}

// The object's place in the scene as the world's searches walk it: the index of its root
// among the world's roots, then its sibling index at each level down. None when the object
// is not in the scene (being built, or taken out to be destroyed).
std::optional<std::vector<int>> TreePlace(const GameObject& object) {
  std::vector<int> place;
  const GameObject* at = &object;
  for (; at->parent(); at = at->parent()) place.push_back(at->GetSiblingIndex());
  const auto& roots = World::Roots();
  const auto root = std::find_if(roots.begin(), roots.end(), [at](const auto& r) { return r.get() == at; });
  if (root == roots.end()) return std::nullopt;
  place.push_back(static_cast<int>(root - roots.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

// Two cameras on one object: the one attached first, as a walk meets them.
bool AttachedBefore(const Camera& a, const Camera& b) {
  for (const auto& c : a.gameObject().components()) {
    if (c.get() == &a) return true;
    if (c.get() == &b) return false;
  }
  return false;
}

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() { std::erase(AllCameras(), this); }

void Camera::OnDestroy() { torndown_ = true; }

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
  Camera* first = nullptr;
  std::vector<int> firstPlace;
  for (Camera* camera : AllCameras()) {
    if (!camera->main_ || camera->torndown_ || !camera->isActiveAndEnabled()) continue;
    auto place = TreePlace(camera->gameObject());
    if (!place) continue;
    if (!first || *place < firstPlace || (*place == firstPlace && AttachedBefore(*camera, *first))) {
      first = camera;
      firstPlace = std::move(*place);
    }
  }
  return first;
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
