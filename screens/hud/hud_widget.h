#pragma once
// A widget of the HUD layer, as the layer hands it its anchor when it shows it. Each kind
// of widget answers the call its kind receives; the rest do nothing.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Transform;
}

class HudWidget : public engine::Component {
 public:
  // Duty posts, monks, farm fields, rooms and workbenches: the anchor and the number of
  // what it stands for; the rescue: the anchor and 0.
  virtual void Init(engine::Transform* /*anchor*/, int /*id*/) {}
  // The tap bar: taps still needed of the taps needed.
  virtual void Init(engine::Transform* /*anchor*/, int /*tapsLeft*/, int /*tapsNeeded*/) {}
  // The coin amount, its text already written: it rises from the anchor plus the offset.
  virtual void Init(engine::Transform* /*anchor*/, engine::Vector3 /*offset*/) {}
  // The speech bubble: the text to show, with or without its second background, for a while.
  virtual void Begin(engine::Transform* /*anchor*/, const std::string& /*text*/, bool /*secondBackground*/,
                     float /*seconds*/) {}
};
