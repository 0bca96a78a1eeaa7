/*
 * Casts rays by testing the found box colliders one by one, filtered by layer mask, enabled flag
 * and distance. Raycast takes the front of RaycastAll's sorted list, so it costs as much.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/world.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (BoxCollider* collider : World::FindObjectsOfType<BoxCollider>()) {
    // Moves the layer's bit to the lowest place: the default mask has bit 2 clear, so layer 2
    // yields 0 and is skipped.
    const auto layerBit = static_cast<unsigned>(layerMask) >> collider->gameObject().layer();
    if (!collider->enabled() || !(layerBit & 1u)) continue;
    const auto distance = collider->Intersect(ray);
    if (distance && *distance <= maxDistance) hits.push_back({collider, *distance, ray.GetPoint(*distance)});
  }
  // Stable, so hits at equal distance keep the order they were found in.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  auto hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
