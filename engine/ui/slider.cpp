#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Handle<RectTransform> RectOf(const Handle<GameObject>& part) {
  return part ? RectTransform::Of(*part)->handle<RectTransform>() : Handle<RectTransform>{};
}

}  // namespace

void Slider::Configure(const Params& params) {
  Selectable::Configure(params);
  min_ = params.value("minValue", min_);
  max_ = params.value("maxValue", max_);
  whole_ = params.value("wholeNumbers", whole_);
  direction_ = ReadSlideDirection(params, direction_);
  params.reference("fillRect", fillObject_);
  params.reference("handleRect", handleObject_);
  value_ = params.value("value", value_);
}

void Slider::Awake() {
  fill_ = RectOf(fillObject_);
  handle_ = RectOf(handleObject_);
  Set(value_, false);
  UpdateVisuals();
}

void Slider::setRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = std::max(minValue, maxValue);
  Set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

void Slider::setDirection(SlideDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::setValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::setNormalizedValue(float fraction) { setValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
  value = std::clamp(std::isfinite(value) ? value : min_, min_, max_);
  if (whole_) value = std::round(value);
  const bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) PlaceAlong(*fill, direction_, 0, n, true);
  if (RectTransform* handle = handle_.get()) PlaceAlong(*handle, direction_, n, n, false);
}

void Slider::FollowPointer(Vector2 screen) {
  if (!IsInteractable()) return;
  const RectTransform& track = *RectTransform::Of(gameObject());
  Vector2 local;
  if (track.ScreenPointToLocalPoint(screen, local)) setNormalizedValue(FractionAlong(direction_, track.rect(), local));
}

void Slider::OnPointerDown(const PointerEventData& event) { FollowPointer(event.position); }
void Slider::OnDrag(const PointerEventData& event) { FollowPointer(event.position); }

}  // namespace engine
