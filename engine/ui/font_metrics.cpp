/*
 * Supplies text measurements from the installed metrics, or from a built-in estimate while none
 * are installed. The estimate sums a width in ems for each code point and multiplies by the font
 * size, ignoring the font's name.
 */
#include "engine/ui/font_metrics.h"

namespace engine {
namespace {

std::shared_ptr<const FontMetrics>& Installed() {
  static std::shared_ptr<const FontMetrics> metrics;
  return metrics;
}

bool IsCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x200B && c <= 0x200D);
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

}  // namespace

// Don't keep the returned reference across a call to Install, which releases this holder's share
// of the old metrics.
const FontMetrics& FontMetrics::Current() {
  static const EstimatedFontMetrics estimate;
  const auto& installed = Installed();
  return installed ? *installed : estimate;
}

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) { Installed() = std::move(metrics); }

float EstimatedFontMetrics::LineWidth(std::string_view text, const std::string&, int fontSize) const {
  float ems = 0;
  // Two Latin letters and one wide character make 0.5 + 0.5 + 1 = 2 ems, or 40 units at size 20.
  ForEachCodePoint(text, [&](char32_t c) { ems += IsCombining(c) ? 0.0f : IsWide(c) ? 1.0f : 0.5f; });
  return ems * static_cast<float>(fontSize);
}

float EstimatedFontMetrics::LineHeight(const std::string&, int fontSize) const {
  return 1.2f * static_cast<float>(fontSize);
}

}  // namespace engine
