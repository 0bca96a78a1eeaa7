#pragma once
// Draws laid-out lines of text into an image: white glyphs on transparency, each line
// placed by the alignment, runs of different faces standing on one baseline. The
// element's colour is applied when the image is drawn.
#include <string_view>
#include <vector>

#include "hosts/desktop/line_breaker.h"
#include "hosts/desktop/surface.h"
#include "hosts/desktop/text_measure.h"

namespace temple::desktop {

// `alignX` 0 puts each line at the left of the widest, 0.5 in its middle, 1 at its right.
// Null when there is nothing to draw.
Surface RasterizeText(TextMeasure& measure, std::string_view text, const std::vector<LineRange>& lines,
                      int pixelSize, FontFace hanFace, float alignX);

}  // namespace temple::desktop
