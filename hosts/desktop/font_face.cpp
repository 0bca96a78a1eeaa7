/*
 * Picks a font face for each character from its Unicode script and cuts a line into runs of one
 * face. HanFaceFor settles one face for the Han characters of a text, and SplitByFace expects such
 * a face as `hanFace`. Which glyphs exist is asked through the HasGlyph callback, so nothing here
 * opens a font.
 */
#include "hosts/desktop/font_face.h"

#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <array>
#include <optional>

#include "engine/ui/font_metrics.h"

namespace temple::desktop {
namespace {

bool IsKana(UScriptCode script) { return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA; }

// The face a character asks for by its script; none for characters of every script.
std::optional<FontFace> ScriptFace(char32_t c, FontFace hanFace) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED) return std::nullopt;
  if (script == USCRIPT_THAI) return FontFace::Thai;
  if (script == USCRIPT_HAN || IsKana(script) || script == USCRIPT_BOPOMOFO || script == USCRIPT_HANGUL)
    return hanFace;
  return FontFace::Latin;
}

// Spaces pass unasked, so a space alone never splits off the opening of a line.
bool HasAll(std::string_view text, FontFace face, const HasGlyph& hasGlyph) {
  bool all = true;
  engine::ForEachCodePoint(text, [&](char32_t c) { all = all && (c == ' ' || hasGlyph(face, c)); });
  return all;
}

}  // namespace

const char* FaceName(FontFace face) {
  constexpr std::array<const char*, kFontFaceCount> kNames{"Latin and Vietnamese", "Thai", "Simplified Chinese",
                                                           "Traditional Chinese", "Japanese"};
  // The names stand in the order of the FontFace values, which index them.
  return kNames[static_cast<size_t>(face)];
}

// A single kana outweighs the device's language, since Han characters alone do not tell Japanese
// from Chinese.
FontFace HanFaceFor(std::string_view text, engine::SystemLanguage language) {
  bool kana = false;
  engine::ForEachCodePoint(text, [&](char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    kana = kana || IsKana(uscript_getScript(static_cast<UChar32>(c), &status));
  });
  using engine::SystemLanguage;
  if (kana || language == SystemLanguage::Japanese) return FontFace::Japanese;
  if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified)
    return FontFace::ChineseSimplified;
  return FontFace::ChineseTraditional;
}

// The runs cover the line without gaps, and an empty line gives none. "ab กข" gives Latin [0, 3),
// as the space stays with the letters before it, and Thai [3, 9), at three bytes a letter.
std::vector<FaceRun> SplitByFace(std::string_view line, FontFace hanFace, const HasGlyph& hasGlyph) {
  const std::array<FontFace, 3> fallbacks{FontFace::Latin, hanFace, FontFace::Thai};
  std::vector<FaceRun> runs;
  std::optional<FontFace> current;
  size_t runStart = 0;
  const auto length = static_cast<int32_t>(line.size());
  for (int32_t at = 0; at < length;) {
    const int32_t here = at;
    UChar32 c = 0;
    U8_NEXT(line.data(), at, length, c);
    // U8_NEXT gives a negative value for ill-formed UTF-8. The replacement character is looked up
    // instead, while the run keeps the original bytes.
    if (c < 0) c = 0xFFFD;
    std::optional<FontFace> face = ScriptFace(static_cast<char32_t>(c), hanFace);
    // A character without a face of its own is tested in the run it would join. If no fallback has
    // it either, `face` stays as the script gave it.
    if (!hasGlyph(face.value_or(current.value_or(FontFace::Latin)), static_cast<char32_t>(c))) {
      for (const FontFace other : fallbacks)
        if (hasGlyph(other, static_cast<char32_t>(c))) {
          face = other;
          break;
        }
    }
    if (face && current && *face != *current) {
      runs.push_back({*current, runStart, static_cast<size_t>(here)});
      runStart = static_cast<size_t>(here);
    }
    // Digits or punctuation opening the line join the first script's run unless its face
    // lacks them (Thai has no digits): then they stand in Latin.
    if (face && !current && here > 0 && !HasAll(line.substr(0, static_cast<size_t>(here)), *face, hasGlyph)) {
      runs.push_back({FontFace::Latin, 0, static_cast<size_t>(here)});
      runStart = static_cast<size_t>(here);
    }
    // A fallback face becomes the current one too, so spaces and punctuation after it join its
    // run.
    if (face) current = face;
  }
  if (runStart < line.size()) runs.push_back({current.value_or(FontFace::Latin), runStart, line.size()});
  return runs;
}

}  // namespace temple::desktop
