#pragma once
// A component that narrows where the interface's pointer hits land: a hit on an element
// counts only when every filter on the element and on the objects above it accepts the
// point (a mask with a hole, a clipping viewport).
#include "engine/math.h"

namespace engine {

class InterfaceCamera;

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  // `camera` may be null: interface world space is screen pixels either way.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const InterfaceCamera* camera) const = 0;
};

}  // namespace engine
