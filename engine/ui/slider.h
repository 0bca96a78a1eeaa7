#pragma once
// A slider: a value between a minimum and a maximum (whole numbers if asked), set by
// code or by pressing and dragging along the slider. The fill covers the track up to the
// value; the handle stands at it.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/handle.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  UiEvent<float> onValueChanged;

  // "minValue", "maxValue", "value": numbers; "wholeNumbers": bool; "direction":
  // "LeftToRight" ...; "fillRect", "handleRect": paths below the slider.
  void Configure(const Params& params) override;
  void Awake() override;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float minValue, float maxValue);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool whole);
  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction);

  float value() const { return value_; }
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  void OnPointerDown(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData&) override {}

 private:
  void Set(float value, bool notify);
  void FollowPointer(Vector2 screen);
  void UpdateVisuals();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Handle<GameObject> fillObject_, handleObject_;
  Handle<RectTransform> fill_, handle_;
};

}  // namespace engine
