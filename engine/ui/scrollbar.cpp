#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Scrollbar::Configure(const Params& params) {
  Selectable::Configure(params);
  value_ = params.value("value", value_);
  size_ = std::clamp(params.value("size", size_), 0.0f, 1.0f);
  steps_ = std::max(0, params.value("numberOfSteps", steps_));
  direction_ = ReadSlideDirection(params, direction_);
  params.reference("handleRect", handleObject_);
}

void Scrollbar::Awake() {
  if (GameObject* part = handleObject_.get()) handle_ = RectTransform::Of(*part)->handle<RectTransform>();
  Set(value_, false);
  UpdateVisuals();
}

void Scrollbar::setValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::setSize(float size) {
  size_ = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
  steps_ = std::max(0, steps);
  Set(value_, true);
}

void Scrollbar::Set(float value, bool notify) {
  value = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  if (steps_ > 1) value = std::round(value * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  const bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  if (RectTransform* handle = handle_.get()) {
    const float start = value_ * (1 - size_);
    PlaceAlong(*handle, direction_, start, start + size_, true);
  }
}

void Scrollbar::FollowPointer(Vector2 screen) {
  if (!IsInteractable()) return;
  const RectTransform& track = *RectTransform::Of(gameObject());
  Vector2 local;
  if (!track.ScreenPointToLocalPoint(screen, local)) return;
  const float along = FractionAlong(direction_, track.rect(), local);
  setValue(size_ < 1 ? (along - size_ * 0.5f) / (1 - size_) : 0);
}

void Scrollbar::OnPointerDown(const PointerEventData& event) { FollowPointer(event.position); }
void Scrollbar::OnDrag(const PointerEventData& event) { FollowPointer(event.position); }

}  // namespace engine
