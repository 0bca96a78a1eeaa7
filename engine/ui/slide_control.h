#pragma once
// What a slider and a scrollbar have alike: a value along a track in a direction, a handle
// part that shows it, and pressing or dragging on the track to set it. A change made by
// code or by the pointer is told through onValueChanged; one made without notice is not.
#include <nlohmann/json_fwd.hpp>

#include "engine/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class SlideControl : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  UiEvent<float> onValueChanged;

  // "direction": "LeftToRight" ...; "handleRect": a path below the control.
  void Configure(const Params& params) override;
  void Awake() override;

  float value() const { return value_; }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  SlideDirection direction() const { return direction_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}

 protected:
  // The value that `value` comes to once kept in range (and snapped, where the control snaps).
  virtual float Settle(float value) const = 0;
  // The value the pointer asks for at `along` (0 at the track's start, 1 at its end).
  virtual float ValueAt(float along) const = 0;
  virtual void UpdateVisuals() = 0;

  void Set(float value, bool notify);
  // The part at `part` as a rect transform; none for none.
  static Handle<RectTransform> RectOf(const Handle<GameObject>& part);

  float value_ = 0;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Handle<RectTransform> handle_;

 private:
  void FollowPointer(Vector2 screen);

  Handle<GameObject> handleObject_;
};

}  // namespace engine
