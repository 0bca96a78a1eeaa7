#pragma once
// A scrollbar: a value from 0 to 1 and a handle whose length is `size` of the track.
// With a number of steps above 1 the value snaps to that many evenly spaced stops.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  UiEvent<float> onValueChanged;

  // "value", "size": 0..1; "numberOfSteps": int; "direction"; "handleRect": a path.
  void Configure(const Params& params) override;
  void Awake() override;

  float value() const { return value_; }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  float size() const { return size_; }
  void setSize(float size);
  int numberOfSteps() const { return steps_; }
  void setNumberOfSteps(int steps);
  SlideDirection direction() const { return direction_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}

 private:
  void Set(float value, bool notify);
  void FollowPointer(Vector2 screen);
  void UpdateVisuals();

  float value_ = 0, size_ = 0.2f;
  int steps_ = 0;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Handle<GameObject> handleObject_;
  Handle<RectTransform> handle_;
};

}  // namespace engine
