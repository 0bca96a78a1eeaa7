#pragma once
// The tap of this frame: the primary button released, or one finger lifted; two or more
// fingers are never a tap.
#include <optional>

#include "engine/input.h"
#include "engine/math.h"

inline std::optional<engine::Vector2> TapPoint() {
  using engine::Input;
  const int fingers = Input::touchCount();
  if (fingers >= 2) return std::nullopt;
  if (fingers == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Ended) return Input::GetTouch(0).position;
  if (Input::GetMouseButtonUp(0)) return Input::mousePosition();
  return std::nullopt;
}
