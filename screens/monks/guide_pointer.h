#pragma once
// Set on a tutorial target whose pointer must come from a side of its own rather than the
// one its place on the screen gives: the first coin, whose visitor stands just above it,
// is pointed at from below so that neither the arrow nor its hint hides the visitor.
#include "engine/component.h"

class GuidePointer : public engine::Component {
 public:
  enum class Side { Above, Below };
  Side from = Side::Above;

  // "from": "above" or "below"; any other text is reported and the pointer comes from above.
  void Configure(const engine::Params& params) override;
};
