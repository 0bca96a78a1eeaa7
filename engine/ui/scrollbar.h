#pragma once
// A scrollbar: a value from 0 to 1 and a handle whose length is `size` of the track.
// With a number of steps above 1 the value snaps to that many evenly spaced stops.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/slide_control.h"

namespace engine {

class Scrollbar : public SlideControl {
 public:
  // "value", "size": 0..1; "numberOfSteps": int; "direction"; "handleRect": a path.
  void Configure(const Params& params) override;

  float size() const { return size_; }
  void setSize(float size);
  int numberOfSteps() const { return steps_; }
  void setNumberOfSteps(int steps);

 private:
  float Settle(float value) const override;
  float ValueAt(float along) const override;
  void UpdateVisuals() override;

  float size_ = 0.2f;
  int steps_ = 0;
};

}  // namespace engine
