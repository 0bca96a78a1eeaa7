// The helper's ray hit tests against scene objects and its debug box.
#include <array>
#include <limits>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "platform/bridge/debug_lines.h"
#include "platform/bridge/qz_glimmer_helper.h"

namespace {

// The object hit tests have no reach limit; only ScreenPointRaycastClosestPoint takes a distance.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kHitLineSeconds = 1.0f;

// An empty hit has no collider and so belongs to nothing, which lets HitsObject call this without
// checking for a hit first. Objects are compared by address, so a collider on a child object does
// not count.
bool BelongsTo(const engine::RaycastHit& hit, const engine::GameObject* object) {
  return hit.collider && &hit.collider->gameObject() == object;
}

// The first hit of the ray, or with rayCastAll the first hit on the object.
bool HitsObject(const engine::Ray& ray, const engine::GameObject* object, engine::RaycastHit& hit, bool rayCastAll) {
  // Cleared first, because the rayCastAll loop writes it only on a match and the caller's old
  // values would otherwise remain.
  hit = {};
  if (rayCastAll) {
    for (const engine::RaycastHit& each : engine::Physics::RaycastAll(ray, kUnlimited))
      if (BelongsTo(each, object)) {
        hit = each;
        break;
      }
  } else if (const auto first = engine::Physics::Raycast(ray, kUnlimited)) {
    // This is stored whichever object it belongs to. With a wall in front of the object, the
    // result is false and hit describes the wall; with rayCastAll the wall is passed over and hit
    // describes the object.
    hit = *first;
  }
  // One check serves both branches: it turns down a foreign first hit as well as a hit that was
  // never filled.
  if (!BelongsTo(hit, object)) return false;
  DebugLines::Draw(ray.origin, hit.point, engine::Color::Red(), kHitLineSeconds);
  return true;
}

// Only x and y are used; the z of the screen point has no effect on the ray.
engine::Ray ThroughScreenPoint(const engine::Camera& camera, engine::Vector3 screenPt) {
  return camera.ScreenPointToRay({screenPt.x, screenPt.y});
}

// The ray takes a direction, not a target, hence the subtraction: a camera at (0, 0, 1) and a
// point at (0, 0, 5) give (0, 0, 4). The ray runs on past the point, so an object behind it can be
// hit too.
engine::Ray TowardsWorldPoint(const engine::Camera& camera, engine::Vector3 worldPoint) {
  const engine::Vector3 from = camera.transform().position();
  return engine::Ray(from, worldPoint - from);
}

}  // namespace

bool QZGlimmerHelper::ScreenPointRaycastClosestPoint(engine::Vector3 screenPt, engine::RaycastHit& hit, int layerMask,
                                                     float distance, const engine::Camera* camera) {
  // Cleared before the early returns, so a false result leaves no data from an earlier call.
  hit = {};
  if (!camera) camera = engine::Camera::MainCamera();
  // There may be no main camera either, so the pointer is checked again after the fallback.
  if (!camera) return false;
  const auto nearest = engine::Physics::Raycast(ThroughScreenPoint(*camera, screenPt), distance, layerMask);
  if (!nearest) return false;
  hit = *nearest;
  return true;
}

// The other screen point overloads end up here. A null camera gives false and is not replaced by
// the main one; only the overloads without a camera parameter look that up.
bool QZGlimmerHelper::IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                             const engine::Camera* camera, engine::RaycastHit& hit, bool rayCastAll) {
  // HitsObject clears hit as well, but it does not run when the camera is null.
  hit = {};
  return camera && HitsObject(ThroughScreenPoint(*camera, screenPt), object, hit, rayCastAll);
}

bool QZGlimmerHelper::IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                             const engine::Camera* camera) {
  // Passing false means that anything in front of the object blocks it.
  return IsScreenPointHitObject(screenPt, object, camera, false);
}

bool QZGlimmerHelper::IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                             const engine::Camera* camera, bool rayCastAll) {
  // The full overload needs somewhere to write the hit, and this caller has not asked for it.
  engine::RaycastHit dropped;
  return IsScreenPointHitObject(screenPt, object, camera, dropped, rayCastAll);
}

// A camera pointer as third argument still selects the camera overload, since that match ranks
// above a conversion to bool.
bool QZGlimmerHelper::IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                             bool rayCastAll) {
  return IsScreenPointHitObject(screenPt, object, engine::Camera::MainCamera(), rayCastAll);
}

bool QZGlimmerHelper::IsScreenPointHitObject(engine::Vector3 screenPt, const engine::GameObject* object,
                                             engine::RaycastHit& hit, bool rayCastAll) {
  return IsScreenPointHitObject(screenPt, object, engine::Camera::MainCamera(), hit, rayCastAll);
}

// Differs from the screen version only in how the ray is built; the world point overloads pass
// their calls along in the same way.
bool QZGlimmerHelper::IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                            const engine::Camera* camera, engine::RaycastHit& hit, bool rayCastAll) {
  hit = {};
  return camera && HitsObject(TowardsWorldPoint(*camera, worldPoint), object, hit, rayCastAll);
}

bool QZGlimmerHelper::IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                            const engine::Camera* camera) {
  return IsWorldPointHitObject(worldPoint, object, camera, false);
}

bool QZGlimmerHelper::IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                            const engine::Camera* camera, bool rayCastAll) {
  engine::RaycastHit dropped;
  return IsWorldPointHitObject(worldPoint, object, camera, dropped, rayCastAll);
}

bool QZGlimmerHelper::IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                            bool rayCastAll) {
  return IsWorldPointHitObject(worldPoint, object, engine::Camera::MainCamera(), rayCastAll);
}

// The main camera is looked up on each call, so a change of main camera takes effect at once.
bool QZGlimmerHelper::IsWorldPointHitObject(engine::Vector3 worldPoint, const engine::GameObject* object,
                                            engine::RaycastHit& hit, bool rayCastAll) {
  return IsWorldPointHitObject(worldPoint, object, engine::Camera::MainCamera(), hit, rayCastAll);
}

// Corner 5 is binary 101, so it lies at +x, -y, +z. Eight corners with three bits make 24 pairs;
// drawing only from the corner whose bit is clear leaves each of the 12 edges once.
void QZGlimmerHelper::DebugDrawBounds(engine::Vector3 center, engine::Vector3 extents, engine::Color color) {
  // Corner i has the sign pattern of its bits: bit 0 x, bit 1 y, bit 2 z.
  std::array<engine::Vector3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[static_cast<std::size_t>(i)] = center + engine::Vector3{(i & 1) ? extents.x : -extents.x,
                                                                    (i & 2) ? extents.y : -extents.y,
                                                                    (i & 4) ? extents.z : -extents.z};
  // An edge joins two corners that differ in one bit.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) DebugLines::Draw(corners[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(i | bit)], color);
}
