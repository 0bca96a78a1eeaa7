#pragma once
// The immediate-mode labels of this frame, drawn over everything else in window pixels
// (origin top left); labels without a rectangle stack down from the top left corner.
#include "hosts/desktop/text_measure.h"
#include "hosts/desktop/text_painter.h"

namespace temple::desktop {

class LabelOverlay {
 public:
  LabelOverlay(TextPainter& texts, TextMeasure& measure) : texts_(texts), measure_(measure) {}

  void Draw(int windowWidth, int windowHeight);

 private:
  TextPainter& texts_;
  TextMeasure& measure_;
};

}  // namespace temple::desktop
