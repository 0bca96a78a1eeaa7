#pragma once
// The faces the desktop draws text with, and which one each piece of a text takes.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/device.h"

namespace temple::desktop {

// Latin covers Vietnamese; the three Chinese and Japanese faces are the same family with
// each region's glyph forms.
enum class FontFace { Latin, Thai, ChineseSimplified, ChineseTraditional, Japanese };
inline constexpr int kFontFaceCount = 5;
const char* FaceName(FontFace face);

// The Chinese and Japanese face for a text: Japanese when it has kana, else the one whose
// texts the game shows for the device's language: Simplified Chinese for Chinese,
// Japanese for Japanese, and Traditional Chinese for every other language, whose players
// read the Traditional Chinese table.
FontFace HanFaceFor(std::string_view text, engine::SystemLanguage language);

struct FaceRun {
  FontFace face = FontFace::Latin;
  size_t begin = 0, end = 0;  // bytes of the text
  bool operator==(const FaceRun&) const = default;
};

using HasGlyph = std::function<bool(FontFace, char32_t)>;

// Splits one line into runs of one face each, by the script of each character: Thai,
// Han and kana (in `hanFace`), and the rest in Latin. Spaces, digits, punctuation and
// combining marks stay in the run they are in. A character its face lacks goes to the
// first face that has it.
std::vector<FaceRun> SplitByFace(std::string_view line, FontFace hanFace, const HasGlyph& hasGlyph);

}  // namespace temple::desktop
