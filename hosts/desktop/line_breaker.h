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

// As BreakLines, but a line ends only where a word ends too (ICU's word boundaries, by
// dictionary for Chinese, Japanese and Thai): a line break ICU allows inside a word, as
// between two characters of a Chinese word, is not taken, and a word wider than the limit
// runs past it on a line of its own rather than being cut.
std::vector<LineRange> BreakLinesAtWords(std::string_view text, float maxWidth, const MeasureLine& measure);

// Whether `offset` of the text (a byte offset) lies between two words by ICU's word
// boundaries; the text's start and end always do.
bool IsWordBoundary(std::string_view text, size_t offset);

// Letters, digits and ideographs of a line, each with its marks counted once (Thai
// vowels and tones, Vietnamese diacritics): one on a line of its own is an orphan.
int CountLetters(std::string_view line);

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

}  // namespace temple::desktop
