#include "hosts/desktop/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_metrics.h"

namespace temple::desktop {
namespace {

// Room for the rounding of summed advances and of the line pitch.
constexpr float kSlack = 0.5f;
// A text box that holds this many lines at its size is a description: it wraps first.
constexpr int kDescriptionLines = 3;

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool IsOtherLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x1E00 && c <= 0x1EFF);
}

struct Setter {
  std::string_view text;
  const TextBox& box;
  const MeasureAt& measure;
  const PitchAt& pitch;

  float Widest(const std::vector<LineRange>& lines, int size) const {
    float widest = 0;
    for (const LineRange& line : lines) widest = std::max(widest, measure(Slice(line), size));
    return widest;
  }
  std::string_view Slice(const LineRange& line) const { return text.substr(line.begin, line.end - line.begin); }

  bool Fits(const std::vector<LineRange>& lines, int size) const {
    if (Widest(lines, size) > box.width + kSlack) return false;
    // A single line may stand taller than a tight box: its glyphs, not its line box, count.
    return lines.size() <= 1 || static_cast<float>(lines.size()) * pitch(size) <= box.height + kSlack;
  }

  // Only the text's own line breaks.
  std::vector<LineRange> OneLine(int size) const {
    return BreakLines(text, kNoWrap, [&](std::string_view line) { return measure(line, size); });
  }
  std::vector<LineRange> AtWords(int size, float width) const {
    return BreakLinesAtWords(text, width, [&](std::string_view line) { return measure(line, size); });
  }

  bool HasOrphan(const std::vector<LineRange>& lines) const {
    if (lines.size() < 2) return false;
    return std::any_of(lines.begin(), lines.end(), [&](const LineRange& line) { return CountLetters(Slice(line)) == 1; });
  }

  // Narrower breaks bring letters down to a lonely last one, while the lines still fit.
  std::vector<LineRange> WithoutOrphan(std::vector<LineRange> lines, int size) const {
    for (float width = box.width; HasOrphan(lines) && width > box.width * 0.5f; width -= box.width * 0.04f) {
      std::vector<LineRange> narrower = AtWords(size, width);
      if (!HasOrphan(narrower) && Fits(narrower, size)) return narrower;
    }
    return lines;
  }
};

}  // namespace

int TypeFloors::For(std::string_view text) const {
  bool hasThai = false, hasLatin = false;
  engine::ForEachCodePoint(text, [&](char32_t c) {
    hasThai = hasThai || IsThai(c);
    hasLatin = hasLatin || IsOtherLetter(c);
  });
  return hasThai ? thai : hasLatin ? latin : han;
}

FittedText FitText(std::string_view text, const TextBox& box, const TypeFloors& floors, const MeasureAt& measure,
                   const PitchAt& pitch) {
  const Setter set{text, box, measure, pitch};
  const int largest = box.fontSize, floor = floors.For(text);
  const int smallest = floor > 0 ? std::min(largest, floor) : largest;
  if (text.empty() || largest <= 0) return {largest, {}};
  if (box.width <= 0) return {largest, set.OneLine(largest)};  // a box not sized: the text runs past it

  const bool description = box.wrap && box.height + kSlack >= kDescriptionLines * pitch(largest);
  if (description) {
    for (int size = largest; size >= smallest; --size)
      if (auto lines = set.AtWords(size, box.width); set.Fits(lines, size)) return {size, set.WithoutOrphan(lines, size)};
  } else {
    for (int size = largest; size >= smallest; --size)
      if (auto lines = set.OneLine(size); set.Fits(lines, size)) return {size, std::move(lines)};
    if (box.wrap && box.height + kSlack >= 2 * pitch(smallest))
      for (int size = largest; size >= smallest; --size)
        if (auto lines = set.AtWords(size, box.width); set.Fits(lines, size))
          return {size, set.WithoutOrphan(lines, size)};
  }
  // Nothing fits: the smallest size, cut between characters only where the element wraps
  // at all (the fit check reports it).
  if (!box.wrap) return {smallest, set.OneLine(smallest)};
  return {smallest, BreakLines(text, box.width, [&](std::string_view line) { return measure(line, smallest); })};
}

}  // namespace temple::desktop
