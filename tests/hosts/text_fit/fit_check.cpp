/*
 * Sets placed texts as the window would and reports what goes wrong as one readable line per
 * fault. Both entry points go through Set, which picks the face, fits the lines and works out the
 * box the letters take. FaultsOf judges one text against its own rectangle, its plate, its line
 * breaks and the glyphs of the fonts. OverlapsOf takes all texts of a template together and
 * compares those boxes with siblings and neighbouring pictures. Boxes are in reference pixels with
 * y growing upwards, while fitted widths and heights are in the text's own units until its scale
 * is applied.
 */
#include "tests/hosts/text_fit/fit_check.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "engine/ui/font_metrics.h"
#include "hosts/desktop/font_face.h"
#include "hosts/desktop/line_breaker.h"

namespace text_fit {
namespace {

using temple::desktop::FittedText;
using temple::desktop::FontFace;
using temple::desktop::LineRange;

// Half a pixel of tolerance, so that rounding in the measuring is not reported as a fault.
constexpr float kSlack = 0.5f;
// A text standing on a picture keeps at least this far from its left and right edges
// (reference pixels): a label running edge to edge of its button reads as cut.
constexpr float kPlateMargin = 6;

// Control characters, the space, the ideographic space, the byte order mark and the zero width
// space draw nothing, so a font without them is no fault.
bool IsBlank(char32_t c) { return c <= 0x20 || c == 0x3000 || c == 0xFEFF || c == 0x200B; }

// The marks that template_texts.cpp leaves for a missing row or an unknown set. They are searched
// for anywhere in the text because a mark can arrive as an argument in the middle of a sentence.
// The wording of "(no such set)" must match Expand.
bool HasText(const PlacedText& placed) {
  const std::string& text = placed.source.text;
  return text.find(kNoRow) == std::string::npos && text.find("(no such set)") == std::string::npos;
}

std::string Named(const std::string& templateName, const PlacedText& placed, const Language& language) {
  std::ostringstream out;
  out << templateName << " " << placed.path << " [" << language.code << "] " << placed.source.key << " \""
      << placed.source.text << "\"";
  return out.str();
}

// A text as the window sets it: its lines and size, its widest line, its height and the
// box its letters take (reference pixels).
struct Setting {
  FontFace hanFace{};
  FittedText fitted;
  float widest = 0;
  float height = 0;
  Box ink;
};

Setting Set(const PlacedText& placed, const Language& language, temple::desktop::TextMeasure& measure,
            const temple::desktop::TypeFloors& floors) {
  const std::string& text = placed.source.text;
  Setting set;
  // The width function below reads this face through its reference to set, so the face must be
  // chosen before FitText measures anything.
  set.hanFace = temple::desktop::HanFaceFor(text, language.system);
  const auto width = [&](std::string_view line, int size) {
    return static_cast<float>(measure.LineWidth(line, size, set.hanFace));
  };
  const auto pitch = [&](int size) { return static_cast<float>(measure.LinePitch(size)); };
  set.fitted = FitText(text, {placed.size.x, placed.size.y, placed.fontSize, placed.wrap}, floors, width, pitch);
  for (const LineRange& line : set.fitted.lines)
    set.widest = std::max(set.widest, width(std::string_view(text).substr(line.begin, line.end - line.begin),
                                            set.fitted.fontSize));
  // Several lines take a full pitch each; a single line counts as its font size alone, without the
  // space between lines.
  set.height = set.fitted.lines.size() > 1 ? static_cast<float>(set.fitted.lines.size()) * pitch(set.fitted.fontSize)
                                           : static_cast<float>(set.fitted.fontSize);
  const engine::Vector2 align = engine::TextAnchorFraction(placed.alignment);
  set.ink.left = placed.rect.left + (placed.size.x - set.widest) * align.x * placed.scale;
  set.ink.top = placed.rect.top - (placed.size.y - set.height) * align.y * placed.scale;
  set.ink.right = set.ink.left + set.widest * placed.scale;
  set.ink.bottom = set.ink.top - set.height * placed.scale;
  return set;
}

bool Overlap(const Box& a, const Box& b) {
  // Boxes must share more than kSlack on both axes; boxes that merely touch do not overlap.
  return a.left < b.right - kSlack && b.left < a.right - kSlack && a.bottom < b.top - kSlack && b.bottom < a.top - kSlack;
}

}  // namespace

std::vector<std::string> FaultsOf(const std::string& templateName, const PlacedText& placed, const Language& language,
                                  temple::desktop::TextMeasure& measure, const temple::desktop::TypeFloors& floors) {
  std::vector<std::string> faults;
  const std::string& text = placed.source.text;
  if (text.empty()) return faults;
  const auto fault = [&](const std::string& what) { faults.push_back(Named(templateName, placed, language) + ": " + what); };
  // The later checks would only measure the mark itself, so a missing text gives this one fault.
  if (!HasText(placed)) {
    fault("no text for the key");
    return faults;
  }

  const Setting set = Set(placed, language, measure, floors);
  const FittedText& fitted = set.fitted;
  const auto slice = [&](const LineRange& line) { return std::string_view(text).substr(line.begin, line.end - line.begin); };
  const auto px = [](float v) { return std::to_string(static_cast<int>(v + 0.5f)); };
  const std::string at = " at " + std::to_string(fitted.fontSize) + " in " + std::to_string(fitted.lines.size()) + " line(s)";
  if (set.widest > placed.size.x + kSlack)
    fault("wider than its rect (" + px(set.widest) + " in " + px(placed.size.x) + ")" + at);
  // The height of a single line is not held against the rectangle.
  if (fitted.lines.size() > 1 && set.height > placed.size.y + kSlack)
    fault("taller than its rect (" + px(set.height) + " in " + px(placed.size.y) + ")" + at);

  if (placed.hasPlate) {
    const Box& ink = set.ink;
    // Sideways the letters must stay 6 - 0.5 = 5.5 inside the plate; up and down they may reach
    // its edge, and half a pixel past it.
    if (ink.left < placed.plate.left + kPlateMargin - kSlack || ink.right > placed.plate.right - kPlateMargin + kSlack ||
        ink.bottom < placed.plate.bottom - kSlack || ink.top > placed.plate.top + kSlack)
      fault("runs out of its plate " + placed.platePath + at);
  }

  for (size_t i = 1; i < fitted.lines.size(); ++i) {
    const LineRange& before = fitted.lines[i - 1];
    const LineRange& line = fitted.lines[i];
    // The text skipped between two lines tells why it broke: a newline there was written on
    // purpose, and any other break must fall at a word boundary.
    const bool hardBreak = text.substr(before.end, line.begin - before.end).find('\n') != std::string::npos;
    if (!hardBreak && !temple::desktop::IsWordBoundary(text, line.begin))
      fault("breaks inside a word: \"" + std::string(slice(before)) + "\" / \"" + std::string(slice(line)) + "\"");
  }
  // A text that is one letter in all, on one line, is not left alone by a break.
  if (fitted.lines.size() > 1)
    for (const LineRange& line : fitted.lines)
      if (temple::desktop::CountLetters(slice(line)) == 1) fault("leaves \"" + std::string(slice(line)) + "\" alone on a line");

  for (const LineRange& range : fitted.lines) {
    const std::string_view line = slice(range);
    // A line is cut into runs by face, and each character is looked up in the face of its own run.
    // Run offsets count from the start of the line, not of the text.
    for (const auto& run : measure.Runs(line, set.hanFace))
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

std::vector<std::string> OverlapsOf(const std::string& templateName, const std::vector<PlacedText>& texts,
                                    const Language& language, temple::desktop::TextMeasure& measure,
                                    const temple::desktop::TypeFloors& floors) {
  const auto shown = [](const PlacedText& placed) { return placed.shown && !placed.source.text.empty() && HasText(placed); };
  std::vector<Box> inks;
  inks.reserve(texts.size());
  // Hidden or missing texts get an empty box to keep inks in step with texts; both loops below
  // skip them by shown.
  for (const PlacedText& placed : texts) inks.push_back(shown(placed) ? Set(placed, language, measure, floors).ink : Box{});
  // One fault for each pair of elements (a text and a text, or a text and a picture), for
  // the first of the texts that runs into the other.
  std::vector<std::string> faults;
  // A path occurs once for each of its candidate texts, so the same two elements can meet many
  // times. The pair is entered only after an overlap is found, so a harmless first candidate does
  // not silence a later one.
  std::set<std::pair<std::string, std::string>> told;
  for (size_t i = 0; i < texts.size(); ++i) {
    const PlacedText& one = texts[i];
    if (!shown(one)) continue;
    for (const Picture& picture : one.besides)
      if (Overlap(inks[i], picture.box) && told.insert({one.path, picture.path}).second)
        faults.push_back(Named(templateName, one, language) + ": runs over " + picture.path + ", which it stands beside");
    for (size_t j = 0; j < texts.size(); ++j) {
      const PlacedText& other = texts[j];
      // Going on only when the other path sorts later takes each pair once, and keeps candidates
      // of one path, which are never shown together, from being compared with each other.
      if (other.path <= one.path || other.parent != one.parent || !shown(other)) continue;
      if (Overlap(inks[i], inks[j]) && told.insert({one.path, other.path}).second)
        faults.push_back(Named(templateName, one, language) + ": runs into " + other.path + " " + other.source.key +
                         " \"" + other.source.text + "\"");
    }
  }
  return faults;
}

}  // namespace text_fit
