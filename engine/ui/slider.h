#pragma once
// A slider: a value between a minimum and a maximum (whole numbers if asked), set by
// code or by pressing and dragging along the slider. The fill covers the track up to the
// value; the handle stands at it.
#include <nlohmann/json_fwd.hpp>

#include "engine/handle.h"
#include "engine/ui/slide_control.h"

namespace engine {

class Slider : public SlideControl {
 public:
  // "minValue", "maxValue", "value": numbers; "wholeNumbers": bool; "direction":
  // "LeftToRight" ...; "fillRect", "handleRect": paths below the slider.
  void Configure(const Params& params) override;
  void Awake() override;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float minValue, float maxValue);
  bool wholeNumbers() const { return whole_; }

  float normalizedValue() const;

 private:
  float Settle(float value) const override;
  float ValueAt(float along) const override;
  void UpdateVisuals() override;

  float min_ = 0, max_ = 1;
  bool whole_ = false;
  Handle<GameObject> fillObject_;
  Handle<RectTransform> fill_;
};

}  // namespace engine
