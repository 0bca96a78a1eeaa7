/*
 * Breaks UTF-8 text into lines no wider than a limit, using ICU for the places where a break is
 * allowed and a caller's function for widths. Breaker::Run walks the line boundaries, remembers
 * the last one that fitted and emits a line when the next does not; SplitWord cuts a word too wide
 * for a line between its characters. Results are byte ranges into the text, without trailing white
 * space. IsWordBoundary and CountLetters answer separate questions with the same iterators.
 */
#include "hosts/desktop/line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/log.h"

namespace temple::desktop {
namespace {

// Room for the rounding of summed glyph advances, so that a line measured at exactly the
// limit (a text whose box was sized to its own width) stays on one line.
constexpr float kSlack = 0.5f;

// ICU's C handles need their own close functions; these let unique_ptr release them on every
// return path.
struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;
using IcuText = std::unique_ptr<UText, TextCloser>;

// ICU walks UTF-8 in place; its offsets are byte offsets into `text`.
BreakIterator Open(UBreakIteratorType type, std::string_view text, IcuText& holder) {
  // ICU calls do nothing once `status` holds a failure, so one check after all three is enough.
  // Callers declare `holder` before the iterator, so that the iterator is closed first.
  UErrorCode status = U_ZERO_ERROR;
  holder.reset(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  BreakIterator iterator(ubrk_open(type, "", nullptr, 0, &status));
  if (iterator) ubrk_setUText(iterator.get(), holder.get(), &status);
  if (U_FAILURE(status)) {
    engine::Log::Error(std::string("ICU break iterator: ") + u_errorName(status));
    return nullptr;
  }
  return iterator;
}

bool IsTrailingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// U+3000, the ideographic space, hangs past the edge like an ASCII one.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Spaces of both kinds may be mixed, so the loop goes on until neither matches. The result never
// falls below `begin`: a range of white space alone becomes empty.
size_t TrimEnd(std::string_view text, size_t begin, size_t end) {
  for (;;) {
    if (end > begin && IsTrailingSpace(text[end - 1]))
      --end;
    else if (end >= begin + kIdeographicSpace.size() && text.substr(0, end).ends_with(kIdeographicSpace))
      end -= kIdeographicSpace.size();
    else
      return end;
  }
}

class Breaker {
 public:
  Breaker(std::string_view text, float maxWidth, const MeasureLine& measure, bool wholeWords)
      : text_(text), maxWidth_(maxWidth + kSlack), measure_(measure), wholeWords_(wholeWords) {}

  // At one unit a letter and a limit of 5, "aaa bbb cc" has boundaries 4, 8 and 10. [0, 8)
  // measures 7, so [0, 3) is emitted and 8 is tried again from 4; then "bbb cc" measures 6, which
  // gives [4, 7) and [8, 10). Call it once, as it moves the result out.
  std::vector<LineRange> Run() {
    IcuText holder, wordHolder;
    const BreakIterator lines = Open(UBRK_LINE, text_, holder);
    // Without an iterator the whole text becomes one line.
    if (!lines) return {{0, text_.size()}};
    const BreakIterator words = wholeWords_ ? Open(UBRK_WORD, text_, wordHolder) : nullptr;
    size_t start = 0, lastFit = 0;
    for (int32_t boundary = ubrk_following(lines.get(), 0); boundary != UBRK_DONE;) {
      const auto at = static_cast<size_t>(boundary);
      const int32_t rule = ubrk_getRuleStatus(lines.get());
      const bool hard = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
      // In whole-word mode a line boundary inside a word is passed over. Hard breaks and the end
      // of the text always count.
      if (words && !hard && at < text_.size() && !ubrk_isBoundary(words.get(), boundary)) {
        boundary = ubrk_next(lines.get());
        continue;
      }
      bool fits = Fits(start, at);
      // No earlier boundary fitted on this line, so the word itself is too wide. After a split,
      // the same boundary is tried again with the rest of the word.
      if (!fits && lastFit == start) {
        if (const size_t rest = wholeWords_ ? start : SplitWord(start, at); rest > start) {
          start = lastFit = rest;
          continue;
        }
        // Accepting it also keeps the loop moving: otherwise an empty line would be emitted and
        // the same boundary tried forever.
        fits = true;  // one character (or whole word) wider than the line: it gets a line of its own
      }
      if (!fits) {
        Emit(start, lastFit);
        start = lastFit;  // the same boundary is tried again on the new line
        continue;
      }
      lastFit = at;
      if (hard) {
        Emit(start, at);
        start = at;
      }
      boundary = ubrk_next(lines.get());
    }
    // Text after the last emitted line still needs its own, unless it is only white space.
    if (start < text_.size() && TrimEnd(text_, start, text_.size()) > start) Emit(start, text_.size());
    return std::move(out_);
  }

 private:
  // Trailing spaces are left out of the width, so they never push a word to the next line.
  bool Fits(size_t begin, size_t end) const {
    return measure_(text_.substr(begin, TrimEnd(text_, begin, end) - begin)) <= maxWidth_;
  }

  void Emit(size_t begin, size_t end) { out_.push_back({begin, TrimEnd(text_, begin, end)}); }

  // Emits whole lines of the word [begin, end) cut between characters and returns where
  // its last, unfinished line starts.
  size_t SplitWord(size_t begin, size_t end) {
    // The iterator sees only the word, so its offsets need `begin` added. With a limit of 3 units,
    // "abcdefgh" emits "abc" and "def" and returns the offset of "g"; Run then goes on with "gh".
    const std::string_view word = text_.substr(begin, end - begin);
    IcuText holder;
    const BreakIterator characters = Open(UBRK_CHARACTER, word, holder);
    if (!characters) return end;
    size_t start = 0, lastFit = 0;
    for (int32_t boundary = ubrk_following(characters.get(), 0); boundary != UBRK_DONE;) {
      const auto at = static_cast<size_t>(boundary);
      // The second condition takes at least one character a line, however narrow the limit.
      if (Fits(begin + start, begin + at) || lastFit == start) {
        lastFit = at;
        boundary = ubrk_next(characters.get());
      } else {
        Emit(begin + start, begin + lastFit);
        start = lastFit;
      }
    }
    return begin + start;
  }

  std::string_view text_;
  float maxWidth_;
  // Only a reference is kept, so the function must outlive the Breaker; both callers finish Run
  // within one statement.
  const MeasureLine& measure_;
  bool wholeWords_;
  std::vector<LineRange> out_;
};

}  // namespace

std::vector<LineRange> BreakLines(std::string_view text, float maxWidth, const MeasureLine& measure) {
  if (text.empty()) return {};
  return Breaker(text, maxWidth, measure, false).Run();
}

std::vector<LineRange> BreakLinesAtWords(std::string_view text, float maxWidth, const MeasureLine& measure) {
  if (text.empty()) return {};
  return Breaker(text, maxWidth, measure, true).Run();
}

// Both ends of the text, and offsets past it, count as boundaries without asking ICU. So does any
// offset when the iterator cannot be opened.
bool IsWordBoundary(std::string_view text, size_t offset) {
  if (offset == 0 || offset >= text.size()) return true;
  IcuText holder;
  const BreakIterator words = Open(UBRK_WORD, text, holder);
  return !words || ubrk_isBoundary(words.get(), static_cast<int32_t>(offset));
}

// Counts user-perceived characters whose first code point is a letter or digit, so a base letter
// with combining marks counts once: "a-1 b" gives 3. It returns 0 when the iterator cannot be
// opened.
int CountLetters(std::string_view line) {
  IcuText holder;
  const BreakIterator characters = Open(UBRK_CHARACTER, line, holder);
  if (!characters) return 0;
  int letters = 0;
  for (int32_t begin = 0, end = ubrk_following(characters.get(), 0); end != UBRK_DONE;
       begin = end, end = ubrk_next(characters.get())) {
    UChar32 first = 0;
    int32_t at = begin;
    U8_NEXT(reinterpret_cast<const uint8_t*>(line.data()), at, static_cast<int32_t>(line.size()), first);
    if (u_isalnum(first)) ++letters;
  }
  return letters;
}

}  // namespace temple::desktop
