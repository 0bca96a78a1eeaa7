/*
 * Supplies the range arithmetic behind a slide control: Settle makes a requested value legal,
 * ValueAt turns a track fraction into a value, and normalizedValue goes back from value to
 * fraction for placing the fill and handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Configure(const Params& params) {
  SlideControl::Configure(params);
  min_ = params.value("minValue", min_);
  max_ = params.value("maxValue", max_);
  whole_ = params.value("wholeNumbers", whole_);
  params.reference("fillRect", fillObject_);
  value_ = params.value("value", value_);
}

void Slider::Awake() {
  // Configure only names the object; its transform is looked up here, ahead of the base Awake, so
  // fill_ is already set for whatever runs from there.
  fill_ = RectOf(fillObject_);
  SlideControl::Awake();
}

void Slider::setRange(float minValue, float maxValue) {
  min_ = minValue;
  // A maximum below the minimum collapses the range onto the minimum: (5, 2) becomes 5 to 5. The
  // current value is then set again under the new limits.
  max_ = std::max(minValue, maxValue);
  Set(value_, true);
}

// In a range of 10 to 30 the value 15 gives 0.25; an empty range gives 0 instead of dividing by
// zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

float Slider::Settle(float value) const {
  // std::clamp would let NaN through, so NaN and both infinities become the minimum first.
  value = std::clamp(std::isfinite(value) ? value : min_, min_, max_);
  return whole_ ? std::round(value) : value;
}

float Slider::ValueAt(float along) const { return min_ + (max_ - min_) * std::clamp(along, 0.0f, 1.0f); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) PlaceAlong(*fill, direction_, 0, n, true);
  // Equal ends pin the handle to a single point along the track, where its own size applies.
  if (RectTransform* handle = handle_.get()) PlaceAlong(*handle, direction_, n, n, false);
}

}  // namespace engine
