#pragma once
// Ray casts against the box colliders of the scene.
#include <optional>
#include <vector>

#include "engine/physics/ray.h"

namespace engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vector3 point;
  GameObject& gameObject() const;
};

class Physics {
 public:
  // Every layer but "Ignore Raycast" (2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr float kDefaultMaxDistance = 1000;

  // The nearest hit of a collider whose layer is in the mask, within maxDistance.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kDefaultMaxDistance,
                                           int layerMask = kDefaultRaycastLayers);
  // Every such hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kDefaultMaxDistance,
                                            int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
