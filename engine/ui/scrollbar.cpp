/*
 * Supplies the scrollbar's side of SlideControl: how a value settles, which value a pointer
 * position means, and where the handle lies. The handle covers `size_` of the track, so its start
 * has only the remaining 1 - size_ to travel.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::Configure(const Params& params) {
  SlideControl::Configure(params);
  // Stored as read; SlideControl::Awake settles it once the steps are known.
  value_ = params.value("value", value_);
  size_ = std::clamp(params.value("size", size_), 0.0f, 1.0f);
  steps_ = std::max(0, params.value("numberOfSteps", steps_));
}

void Scrollbar::setSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
  steps_ = std::max(0, steps);
  // The old value may lie between the new stops; settling it again can change it, and listeners
  // are then told.
  Set(value_, true);
}

float Scrollbar::Settle(float value) const {
  value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  // With 5 steps, 0.6 × 4 = 2.4 rounds to 2 and gives 0.5. Above 1 step the divisor cannot be
  // zero.
  if (steps_ > 1) value = std::round(value * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  return value;
}

// The handle's middle goes under the pointer.
float Scrollbar::ValueAt(float along) const { return size_ < 1 ? (along - size_ * 0.5f) / (1 - size_) : 0; }

void Scrollbar::UpdateVisuals() {
  if (RectTransform* handle = handle_.get()) {
    // Size 0.2 at value 0.5 spans 0.4 to 0.6.
    const float start = value_ * (1 - size_);
    PlaceAlong(*handle, direction_, start, start + size_, true);
  }
}

}  // namespace engine
