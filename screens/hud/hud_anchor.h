#pragma once
// Where a HUD widget stands: the interface point over which a scene camera shows its
// anchor, or a point off every screen that hides it without switching it off.
#include "engine/math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

struct HudAnchor {
  static constexpr engine::Vector3 kHidden{10000, 0, 0};

  // The interface camera's world point of the screen point at which `sceneCamera` sees the
  // anchor's world position plus the offset; the hidden point without a camera.
  static engine::Vector3 InterfacePoint(const engine::Transform& anchor, const engine::Camera* sceneCamera,
                                        engine::Vector3 offset = {});
};
