#include "tests/hosts/text_fit/fit_check.h"

#include <algorithm>
#include <sstream>

#include "engine/ui/font_metrics.h"
#include "hosts/desktop/font_face.h"
#include "hosts/desktop/line_breaker.h"

namespace text_fit {
namespace {

using temple::desktop::FittedText;
using temple::desktop::FontFace;
using temple::desktop::LineRange;

constexpr float kSlack = 0.5f;
// A text standing on a picture keeps at least this far from its left and right edges
// (reference pixels): a label running edge to edge of its button reads as cut.
constexpr float kPlateMargin = 6;

bool IsBlank(char32_t c) { return c <= 0x20 || c == 0x3000 || c == 0xFEFF || c == 0x200B; }

}  // namespace

std::vector<std::string> FaultsOf(const std::string& templateName, const PlacedText& placed, const Language& language,
                                  temple::desktop::TextMeasure& measure, const temple::desktop::TypeFloors& floors) {
  std::vector<std::string> faults;
  const std::string& text = placed.source.text;
  if (text.empty()) return faults;
  const auto fault = [&](const std::string& what) {
    std::ostringstream out;
    out << templateName << " " << placed.path << " [" << language.code << "] " << placed.source.key << " \"" << text
        << "\": " << what;
    faults.push_back(out.str());
  };
  if (text.find(kNoRow) != std::string::npos || text.find("(no such set)") != std::string::npos) {
    fault("no text for the key");
    return faults;
  }

  const FontFace hanFace = temple::desktop::HanFaceFor(text, language.system);
  const auto width = [&](std::string_view line, int size) {
    return static_cast<float>(measure.LineWidth(line, size, hanFace));
  };
  const auto pitch = [&](int size) { return static_cast<float>(measure.LinePitch(size)); };
  const FittedText fitted =
      FitText(text, {placed.size.x, placed.size.y, placed.fontSize, placed.wrap}, floors, width, pitch);
  const auto slice = [&](const LineRange& line) { return std::string_view(text).substr(line.begin, line.end - line.begin); };

  float widest = 0;
  for (const LineRange& line : fitted.lines) widest = std::max(widest, width(slice(line), fitted.fontSize));
  const float height = fitted.lines.size() > 1 ? static_cast<float>(fitted.lines.size()) * pitch(fitted.fontSize)
                                               : static_cast<float>(fitted.fontSize);
  const auto px = [](float v) { return std::to_string(static_cast<int>(v + 0.5f)); };
  const std::string set = " at " + std::to_string(fitted.fontSize) + " in " + std::to_string(fitted.lines.size()) + " line(s)";
  if (widest > placed.size.x + kSlack)
    fault("wider than its rect (" + px(widest) + " in " + px(placed.size.x) + ")" + set);
  if (fitted.lines.size() > 1 && height > placed.size.y + kSlack)
    fault("taller than its rect (" + px(height) + " in " + px(placed.size.y) + ")" + set);

  if (placed.hasPlate) {
    const engine::Vector2 align = engine::TextAnchorFraction(placed.alignment);
    const float left = placed.rect.left + (placed.size.x - widest) * align.x * placed.scale;
    const float top = placed.rect.top - (placed.size.y - height) * align.y * placed.scale;
    const float right = left + widest * placed.scale, bottom = top - height * placed.scale;
    if (left < placed.plate.left + kPlateMargin - kSlack || right > placed.plate.right - kPlateMargin + kSlack ||
        bottom < placed.plate.bottom - kSlack || top > placed.plate.top + kSlack)
      fault("runs out of its plate " + placed.platePath + set);
  }

  for (size_t i = 1; i < fitted.lines.size(); ++i) {
    const LineRange& before = fitted.lines[i - 1];
    const LineRange& line = fitted.lines[i];
    const bool hardBreak = text.substr(before.end, line.begin - before.end).find('\n') != std::string::npos;
    if (!hardBreak && !temple::desktop::IsWordBoundary(text, line.begin))
      fault("breaks inside a word: \"" + std::string(slice(before)) + "\" / \"" + std::string(slice(line)) + "\"");
  }
  if (fitted.lines.size() > 1)
    for (const LineRange& line : fitted.lines)
      if (temple::desktop::CountLetters(slice(line)) == 1) fault("leaves \"" + std::string(slice(line)) + "\" alone on a line");

  for (const LineRange& range : fitted.lines) {
    const std::string_view line = slice(range);
    for (const auto& run : measure.Runs(line, hanFace))
      engine::ForEachCodePoint(line.substr(run.begin, run.end - run.begin), [&](char32_t c) {
        if (!IsBlank(c) && !measure.fonts().HasGlyph(run.face, c)) {
          std::ostringstream code;
          code << std::hex << std::uppercase << static_cast<unsigned>(c);
          fault("U+" + code.str() + " has no glyph in " + temple::desktop::FaceName(run.face));
        }
      });
  }
  return faults;
}

}  // namespace text_fit
