#pragma once
// Where a text's lines end. SDL_ttf only breaks at spaces, which leaves Chinese, Japanese
// and Thai (written without spaces) as one long line, so lines break where ICU's line
// breaker allows: between most Chinese and Japanese characters but not before closing
// punctuation or small kana, between Thai words by dictionary, after spaces elsewhere.
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace temple::desktop {

// A line as a byte range of the text; trailing spaces and the line break are left out.
struct LineRange {
  size_t begin = 0, end = 0;
  bool operator==(const LineRange&) const = default;
};

using MeasureLine = std::function<float(std::string_view line)>;

// Lines of UTF-8 text no wider than `maxWidth` by `measure`, breaking also at every line
// break in the text. A word wider than the limit is broken between characters (never
// inside one: a Thai vowel stays with its consonant). No text gives no line.
std::vector<LineRange> BreakLines(std::string_view text, float maxWidth, const MeasureLine& measure);

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

}  // namespace temple::desktop
