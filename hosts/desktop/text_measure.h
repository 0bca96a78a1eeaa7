#pragma once
// Lengths of text in the desktop's fonts, in pixels at a font size: what lines are
// broken by, what the engine's layout reads as preferred widths, and what is drawn.
#include <string_view>
#include <vector>

#include "hosts/desktop/font_face.h"
#include "hosts/desktop/font_set.h"

namespace temple::desktop {

class TextMeasure {
 public:
  explicit TextMeasure(FontSet& fonts) : fonts_(fonts) {}

  std::vector<FaceRun> Runs(std::string_view line, FontFace hanFace);
  // Advance of one line (no line breaks), its runs each shaped in their own face.
  int LineWidth(std::string_view line, int size, FontFace hanFace);
  int RunWidth(std::string_view run, FontFace face, int size);
  // Distance between baselines, and from the top of a line to its baseline, set by the
  // Latin face so that lines in every script stand on the same grid.
  int LinePitch(int size);
  int Baseline(int size);

  FontSet& fonts() { return fonts_; }

 private:
  FontSet& fonts_;
};

}  // namespace temple::desktop
