// Lines of Chinese, Japanese and Thai, which SDL_ttf alone would leave unbroken.
#include "hosts/desktop/line_breaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/font_metrics.h"

namespace temple::desktop {
namespace {

// The engine's estimate at size 2: a Chinese or Japanese character is 2 wide, any other
// character 1, a Thai vowel or tone mark above or below its consonant 0.
float EstimatedWidth(std::string_view line) { return engine::EstimatedFontMetrics().LineWidth(line, "", 2); }

using Breaker = std::vector<LineRange> (*)(std::string_view, float, const MeasureLine&);

// Turns the breaker's ranges into strings that can be compared with the expected lines. A range is
// a half-open pair of byte offsets, so its length is end - begin; text left out between two
// ranges, such as the space at a break, appears in no line.
std::vector<std::string> Lines(std::string_view text, float maxWidth, Breaker breaker = BreakLines) {
  std::vector<std::string> lines;
  for (const LineRange& range : breaker(text, maxWidth, EstimatedWidth))
    lines.emplace_back(text.substr(range.begin, range.end - range.begin));
  return lines;
}

// Widths are in EstimatedWidth's units, so a maxWidth of 8 holds four Chinese characters or eight
// Latin letters.
struct BreakCase {
  const char* what;
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;
  bool atWords = false;  // broken only between words (BreakLinesAtWords)
};

// gtest finds this by argument-dependent lookup and prints the description where it would
// otherwise dump the struct's bytes.
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.what; }

// "a Thai word too long" → "AThaiWordTooLong", for test names.
std::string NameOf(const testing::TestParamInfo<BreakCase>& info) {
  // gtest accepts only letters, digits and underscores in a parameter's name and wants each one
  // unique within its instantiation. Spaces, commas and hyphens are dropped and the next letter is
  // made a capital, so "long-vowel" gives "LongVowel".
  std::string name;
  bool capital = true;
  for (const char* p = info.param.what; *p; ++p) {
    // The cast is needed because passing a negative char to isalnum or toupper is undefined.
    if (std::isalnum(static_cast<unsigned char>(*p))) {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
      capital = false;
    } else {
      capital = true;
    }
  }
  return name;
}

class BreakLinesTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, BreaksWhereTheLanguageAllows) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.maxWidth, c.atWords ? BreakLinesAtWords : BreakLines), c.lines) << c.what;
}

// In the full stop case five characters would fit in 10, but "。" may not start a line, so "去"
// moves down with it. In the longer Thai text the first word is 7 wide without its marks; the next
// two are 3 and 5, together 8, and so part at 7. Empty text gives no line, while an empty line
// between two breaks gives "".
INSTANTIATE_TEST_SUITE_P(
    Languages, BreakLinesTest,
    testing::Values(
        BreakCase{"Chinese breaks between characters", "我们一起去寺庙看看吧", 8, {"我们一起", "去寺庙看", "看吧"}},
        BreakCase{"a Chinese full stop never starts a line", "我们一起去。", 10, {"我们一起", "去。"}},
        BreakCase{"a Chinese comma stays with the word before it", "欢迎光临，请进", 8, {"欢迎光", "临，请进"}},
        BreakCase{"Traditional Chinese alike", "歡迎來到寺廟", 6, {"歡迎來", "到寺廟"}},
        BreakCase{"Japanese small kana never start a line", "あいちょっと", 6, {"あい", "ちょっ", "と"}},
        BreakCase{"a Japanese long-vowel mark stays with its kana", "コーヒーです", 4, {"コー", "ヒー", "です"}},
        BreakCase{"Thai breaks between words", "สวัสดีครับยินดีต้อนรับ", 7, {"สวัสดีครับ", "ยินดี", "ต้อนรับ"}},
        BreakCase{"a Thai word too long for a line breaks between letters, each with its marks", "ต้อนรับ", 2,
             {"ต้อ", "นรั", "บ"}},
        BreakCase{"Vietnamese breaks at spaces, which hang past the edge", "Chào mừng đến chùa", 10,
             {"Chào mừng", "đến chùa"}},
        BreakCase{"a line break in the text always breaks", "一\n二\n\n三", 100, {"一", "二", "", "三"}},
        BreakCase{"a text exactly as wide as its box stays on one line", "寺庙", 4, {"寺庙"}},
        BreakCase{"a character wider than the box gets a line of its own", "寺庙", 1, {"寺", "庙"}},
        BreakCase{"without wrapping only line breaks break", "我们一起去寺庙看看吧\n走吧", kNoWrap,
             {"我们一起去寺庙看看吧", "走吧"}},
        BreakCase{"no text, no line", "", 10, {}}),
    NameOf);

// Lines that end only between words.
INSTANTIATE_TEST_SUITE_P(
    AtWords, BreakLinesTest,
    testing::Values(
        BreakCase{"a Chinese word stays whole", "平平无奇的僧人", 8, {"平平无奇", "的僧人"}, true},
        BreakCase{"Japanese breaks between dictionary words", "容量を増やします", 10, {"容量を増や", "します"}, true},
        BreakCase{"Thai breaks between words", "สวัสดีครับยินดีต้อนรับ", 7, {"สวัสดีครับ", "ยินดี", "ต้อนรับ"}, true},
        BreakCase{"a word too long runs past the edge whole", "Thường xuyên", 4, {"Thường", "xuyên"}, true},
        BreakCase{"a line break in the text always breaks", "一\n二", 100, {"一", "二"}, true}),
    NameOf);

// Punctuation and spaces count for nothing, digits count as letters, and a Thai consonant with a
// vowel and a tone mark counts once although it is three code points.
TEST(CountLetters, CountsEachLetterWithItsMarksOnce) {
  struct LineCase {
    const char* line;
    int letters;
  } cases[] = {{"い。", 1}, {"吧。", 1}, {"1.", 1}, {"ที่", 1}, {"Đ", 1}, {"くださ", 3}, {"「」、", 0}, {"ab c", 3}};
  for (const LineCase& c : cases) EXPECT_EQ(CountLetters(c.line), c.letters) << c.line;
}

TEST(BreakLines, ReportsByteRangesOfTheText) {
  const std::string text = "Hello world";
  // "Hello" fits in 6. The space at byte 5 belongs to neither range, and the second starts after
  // it at 6.
  EXPECT_THAT(BreakLines(text, 6, EstimatedWidth), testing::ElementsAre(LineRange{0, 5}, LineRange{6, 11}));
}

}  // namespace
}  // namespace temple::desktop
