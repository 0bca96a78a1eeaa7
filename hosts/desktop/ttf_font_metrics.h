#pragma once
// The engine's text measurements from the fonts the desktop draws with, so that a text's
// preferred width is the width it is drawn at.
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/font_metrics.h"
#include "hosts/desktop/text_measure.h"

namespace temple::desktop {

class TtfFontMetrics : public engine::FontMetrics {
 public:
  explicit TtfFontMetrics(TextMeasure& measure) : measure_(measure) {}

  // Canvas units are measured as pixels of a font `fontSize` pixels high.
  float LineWidth(std::string_view text, const std::string& font, int fontSize) const override;
  float LineHeight(const std::string& font, int fontSize) const override;

 private:
  TextMeasure& measure_;
  // Layouts ask for the same few texts every frame.
  mutable std::map<std::tuple<std::string, int, FontFace>, float, std::less<>> widths_;
};

}  // namespace temple::desktop
