// Which face each piece of a text is drawn in.
#include "hosts/desktop/font_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace temple::desktop {
namespace {

using engine::SystemLanguage;

// Every face has every character, except that the Latin face lacks the CJK punctuation
// and the arrows, as Noto Sans does, and the Thai face the digits, as Noto Sans Thai does.
bool FakeHasGlyph(FontFace face, char32_t c) {
  if (face == FontFace::Thai) return !(c >= '0' && c <= '9');
  if (face != FontFace::Latin) return true;
  return !(c >= 0x3000 && c <= 0x303F) && !(c >= 0x2190 && c <= 0x21FF);
}

struct Piece {
  FontFace face;
  std::string text;
  bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& piece, std::ostream* out) { *out << FaceName(piece.face) << " \"" << piece.text << "\""; }

std::vector<Piece> Pieces(std::string_view line, FontFace han = FontFace::ChineseSimplified) {
  std::vector<Piece> pieces;
  for (const FaceRun& run : SplitByFace(line, han, FakeHasGlyph))
    pieces.push_back({run.face, std::string(line.substr(run.begin, run.end - run.begin))});
  return pieces;
}

TEST(SplitByFace, GivesEachScriptItsFace) {
  using F = FontFace;
  struct Case {
    const char* line;
    std::vector<Piece> pieces;
  } cases[] = {
      {"Lv.5 升级", {{F::Latin, "Lv.5 "}, {F::ChineseSimplified, "升级"}}},
      {"升级 5 次", {{F::ChineseSimplified, "升级 5 次"}}},
      {"ระดับ 5 ok", {{F::Thai, "ระดับ "}, {F::Latin, "5 ok"}}},
      // Digits opening a Thai line stand in Latin, which has them.
      {"5 คนเลย", {{F::Latin, "5 "}, {F::Thai, "คนเลย"}}},
      {"Chùa Một Cột", {{F::Latin, "Chùa Một Cột"}}},
      {"「こんにちは」", {{F::ChineseSimplified, "「こんにちは」"}}},
      // Leading digits go with what follows: here an arrow only the Chinese face has.
      {"12 → 13", {{F::ChineseSimplified, "12 → 13"}}},
      {"123", {{F::Latin, "123"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pieces(c.line), c.pieces) << c.line;
}

TEST(SplitByFace, KeepsCombiningMarksWithTheirLetter) {
  // "a" + combining tilde + "国": the mark belongs to the Latin run.
  EXPECT_EQ(Pieces("a\xCC\x83\xE5\x9B\xBD"),
            (std::vector<Piece>{{FontFace::Latin, "a\xCC\x83"}, {FontFace::ChineseSimplified, "国"}}));
}

TEST(SplitByFace, SurvivesBrokenUtf8) {
  const std::string broken = "ab\xE5\x9B";  // a character cut short at the end
  const auto runs = SplitByFace(broken, FontFace::ChineseSimplified, FakeHasGlyph);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().end, broken.size());
}

TEST(HanFaceFor, FollowsKanaThenTheTableTheDeviceLanguageReads) {
  struct Case {
    const char* text;
    SystemLanguage language;
    FontFace face;
  } cases[] = {
      {"寺庙", SystemLanguage::ChineseSimplified, FontFace::ChineseSimplified},
      {"寺庙", SystemLanguage::Chinese, FontFace::ChineseSimplified},
      {"寺廟", SystemLanguage::ChineseTraditional, FontFace::ChineseTraditional},
      {"寺", SystemLanguage::Japanese, FontFace::Japanese},
      {"お寺", SystemLanguage::ChineseSimplified, FontFace::Japanese},
      // Players of the languages without a table of their own read Traditional Chinese.
      {"寺廟", SystemLanguage::English, FontFace::ChineseTraditional},
      {"寺", SystemLanguage::Thai, FontFace::ChineseTraditional},
  };
  for (const Case& c : cases) EXPECT_EQ(HanFaceFor(c.text, c.language), c.face) << c.text;
}

}  // namespace
}  // namespace temple::desktop
