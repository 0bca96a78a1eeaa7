#pragma once
// The camera that draws the interface. Interface world space is laid out in screen
// pixels (origin lower left, the canvases in the plane z = 0), so the camera maps world
// x and y straight onto the screen; it looks along +z.
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class RectTransform;

class InterfaceCamera : public Component {
 public:
  static constexpr Vector3 kViewDirection{0, 0, 1};
  static constexpr float kDistance = 1000;  // the camera sits this far in front of the canvases

  // x and y in pixels; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const { return {world.x, world.y, world.z + kDistance}; }
  // A screen point (z = distance from the camera) back in the interface world.
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return {screen.x, screen.y, screen.z - kDistance}; }
  bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) const;

  static Vector3 RayOrigin(Vector2 screen) { return {screen.x, screen.y, -kDistance}; }
};

}  // namespace engine
