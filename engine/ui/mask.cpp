/*
 * Reads the mask's display flag and tests pointer positions against its rectangle.
 */
#include "engine/ui/mask.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Mask::Configure(const Params& params) { showMaskGraphic_ = params.value("showMaskGraphic", showMaskGraphic_); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const InterfaceCamera*) const {
  const auto* rt = gameObject().GetComponent<RectTransform>();
  // A point is rejected only by an active mask that has a rectangle not containing it.
  return !isActiveAndEnabled() || !rt || rt->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
