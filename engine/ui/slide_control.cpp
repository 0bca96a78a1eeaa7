/*
 * Routes pointer, code and start-up changes through Set, which settles the value, redraws and
 * notifies. The derived control decides through Settle, ValueAt and UpdateVisuals what those steps
 * mean.
 */
#include "engine/ui/slide_control.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Handle<RectTransform> SlideControl::RectOf(const Handle<GameObject>& part) {
  return part ? RectTransform::Of(*part)->handle<RectTransform>() : Handle<RectTransform>{};
}

void SlideControl::Configure(const Params& params) {
  Selectable::Configure(params);
  direction_ = ReadSlideDirection(params, direction_);
  params.reference("handleRect", handleObject_);
}

void SlideControl::Awake() {
  handle_ = RectOf(handleObject_);
  // Brings the configured value into range without telling listeners, now that the handle part is
  // known.
  Set(value_, false);
  UpdateVisuals();
}

void SlideControl::setValue(float value) { Set(value, true); }
void SlideControl::SetValueWithoutNotify(float value) { Set(value, false); }

void SlideControl::Set(float value, bool notify) {
  value = Settle(value);
  // Compared after settling, so a request that lands on the same stop tells nobody. The value is
  // stored before the call, so listeners read the new one.
  const bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void SlideControl::FollowPointer(Vector2 screen) {
  if (!IsInteractable()) return;
  const RectTransform& track = *RectTransform::Of(gameObject());
  Vector2 local;
  // A point that cannot be mapped onto the track leaves the value alone.
  if (track.ScreenPointToLocalPoint(screen, local)) setValue(ValueAt(FractionAlong(direction_, track.rect(), local)));
}

void SlideControl::OnPointerDown(const PointerEventData& event) { FollowPointer(event.position); }
void SlideControl::OnDrag(const PointerEventData& event) { FollowPointer(event.position); }

}  // namespace engine
