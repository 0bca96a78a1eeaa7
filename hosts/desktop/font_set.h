#pragma once
// The system fonts the desktop draws with, opened at the sizes asked for. Each face is a
// file from a Debian font package; a face that is not installed is reported once, with
// its package, and its characters fall back to the faces that are. A face the game's
// language does not read in (the Chinese faces of an English game, for the language
// list's names) keeps only its few latest sizes open: a Chinese face holds megabytes at
// each size.
#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "hosts/desktop/font_face.h"

namespace temple::desktop {

class FontSet {
 public:
  // Looks for the faces under the system font folders. TTF_Init must have run.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  bool Has(FontFace face) const { return !files_[Index(face)].path.empty(); }
  bool HasAny() const;
  // The face at `pixelSize`, shaped for its script; null when the face is missing. It
  // stays open until the next call for another size of the same face.
  TTF_Font* Get(FontFace face, int pixelSize);
  // The sizes of `face` open now.
  size_t OpenSizes(FontFace face) const;
  bool HasGlyph(FontFace face, char32_t c);
  // The face that sets the line pitch and the baseline: Latin, else the first there is.
  FontFace LineFace() const;

 private:
  struct FontFile {
    std::filesystem::path path;
    long index = 0;  // the face inside a collection
  };
  static size_t Index(FontFace face) { return static_cast<size_t>(face); }

  struct OpenFont {
    TTF_Font* font = nullptr;
    long lastUse = 0;
  };
  // Whether the game's language reads in `face` (Latin always: numbers, names).
  static bool IsMain(FontFace face);
  // Closes the least recently used sizes of `face` past the few a face not main keeps.
  void CloseOldSizes(FontFace face);

  std::array<FontFile, kFontFaceCount> files_;
  std::map<std::pair<FontFace, int>, OpenFont> open_;
  long uses_ = 0;
};

}  // namespace temple::desktop
