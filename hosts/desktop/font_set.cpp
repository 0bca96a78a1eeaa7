/*
 * Finds the installed font files once, at construction, then opens them on demand through SDL_ttf,
 * one TTF_Font for each face and pixel size. The constructor fills files_ from kSources; an empty
 * path there marks a missing face, which Has, Get and LineFace go by. Get keeps open fonts in
 * open_ and stamps each use from uses_, so that CloseOldSizes can drop the least recently used
 * sizes of a face that is not main. The set owns the fonts: a pointer from Get can go stale after
 * later calls to Get or HasGlyph.
 */
#include "hosts/desktop/font_set.h"

#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "engine/device.h"
#include "engine/log.h"

namespace temple::desktop {
namespace {

// A face may have several sources; the constructor takes the first one installed, so their order
// in kSources is the order of preference.
struct FaceSource {
  FontFace face;
  std::string_view file;
  long index;
  std::string_view package;
  const char* script;  // ISO 15924, for shaping
};

// Noto Sans CJK's collection holds the Japanese (0), Korean, Simplified (2), Traditional
// (3) and Hong Kong faces.
constexpr std::array<FaceSource, 6> kSources{{
    {FontFace::Latin, "NotoSans-Regular.ttf", 0, "fonts-noto-core", "Latn"},
    {FontFace::Thai, "NotoSansThai-Regular.ttf", 0, "fonts-noto-core", "Thai"},
    {FontFace::Thai, "Loma.ttf", 0, "fonts-thai-tlwg", "Thai"},
    {FontFace::ChineseSimplified, "NotoSansCJK-Regular.ttc", 2, "fonts-noto-cjk", "Hani"},
    {FontFace::ChineseTraditional, "NotoSansCJK-Regular.ttc", 3, "fonts-noto-cjk", "Hani"},
    {FontFace::Japanese, "NotoSansCJK-Regular.ttc", 0, "fonts-noto-cjk", "Hani"},
}};

// Earlier folders win when a file is in several, as FindFiles keeps the first path of a name. An
// unset or empty HOME adds no folder.
std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME"); home && *home)
    folders.push_back(std::filesystem::path(home) / ".local" / "share" / "fonts");
  return folders;
}

// The first file of each wanted name under the font folders.
std::map<std::string, std::filesystem::path, std::less<>> FindFiles() {
  std::set<std::string_view> wanted;
  for (const auto& source : kSources) wanted.insert(source.file);
  std::map<std::string, std::filesystem::path, std::less<>> found;
  std::error_code ec;
  for (const auto& folder : FontFolders()) {
    // The error_code overloads keep a missing or unreadable folder from throwing: an error ends
    // the walk of that folder only, and the next one is still searched.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (wanted.contains(name)) found.emplace(name, it->path());
    }
    ec.clear();
  }
  return found;
}

constexpr size_t kSizesOfAFaceNotMain = 3;

const char* ScriptOf(FontFace face) {
  for (const auto& source : kSources)
    if (source.face == face) return source.script;
  return "Latn";
}

}  // namespace

FontSet::FontSet() {
  const auto found = FindFiles();
  for (const auto& source : kSources) {
    FontFile& file = files_[Index(source.face)];
    // An earlier source already gave this face its file: Loma is used for Thai only when Noto Sans
    // Thai was not found.
    if (!file.path.empty()) continue;
    if (const auto it = found.find(source.file); it != found.end()) file = {it->second, source.index};
  }
  std::set<FontFace> reported;
  // The set limits this to one warning a face, which names the face's first source in the table.
  for (const auto& source : kSources)
    if (!Has(source.face) && reported.insert(source.face).second)
      engine::Log::Warning(std::string("no font for ") + FaceName(source.face) + " text (" + std::string(source.file) +
                           "): install " + std::string(source.package));
}

// The fonts must be closed while SDL_ttf is still running, so the set has to go before TTF_Quit.
FontSet::~FontSet() {
  for (const auto& [key, open] : open_) TTF_CloseFont(open.font);
}

bool FontSet::IsMain(FontFace face) {
  using engine::SystemLanguage;
  const SystemLanguage language = engine::Device::systemLanguage();
  switch (face) {
    case FontFace::Latin:
      return true;
    case FontFace::Thai:
      return language == SystemLanguage::Thai;
    case FontFace::ChineseSimplified:
    case FontFace::ChineseTraditional:
    case FontFace::Japanese: {
      const bool han = language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
                       language == SystemLanguage::ChineseTraditional || language == SystemLanguage::Japanese;
      // At most one of the three faces is main: for a Japanese game that is Japanese, and both
      // Chinese faces keep few sizes.
      return han && HanFaceFor("", language) == face;
    }
  }
  return true;
}

size_t FontSet::OpenSizes(FontFace face) const {
  size_t count = 0;
  for (const auto& [key, open] : open_) count += key.first == face;
  return count;
}

// Get calls this after stamping the font it just opened, so that font is the newest and survives.
// Opening a fourth size of a face that is not main closes the one unused for longest.
void FontSet::CloseOldSizes(FontFace face) {
  if (IsMain(face)) return;
  while (OpenSizes(face) > kSizesOfAFaceNotMain) {
    auto oldest = open_.end();
    for (auto it = open_.begin(); it != open_.end(); ++it)
      if (it->first.first == face && (oldest == open_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
}

bool FontSet::HasAny() const {
  for (const auto& file : files_)
    if (!file.path.empty()) return true;
  return false;
}

TTF_Font* FontSet::Get(FontFace face, int pixelSize) {
  if (!Has(face) || pixelSize < 1) return nullptr;
  const auto key = std::make_pair(face, pixelSize);
  if (const auto it = open_.find(key); it != open_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  const FontFile& file = files_[Index(face)];
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (!font) {
    engine::Log::Error("cannot open font " + file.path.string() + ": " + TTF_GetError());
    // Clearing the path makes Has false, so later calls return null without trying the file or
    // logging again. The message above comes first because `file` refers to this same entry.
    files_[Index(face)].path.clear();
    return nullptr;
  }
  // Without the script HarfBuzz leaves Thai vowels and tone marks stacked on each other.
  TTF_SetFontScriptName(font, ScriptOf(face));
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  open_.emplace(key, OpenFont{font, ++uses_});
  CloseOldSizes(face);
  return font;
}

// Coverage is asked of the face at size 16, which therefore counts as a use and takes one of the
// face's open sizes. A missing face has no glyphs, which sends SplitByFace to its fallbacks.
bool FontSet::HasGlyph(FontFace face, char32_t c) {
  TTF_Font* font = Get(face, 16);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

// files_ is indexed by FontFace, so the search runs in enum order, Latin first. With no face at
// all it still answers Latin, for which Get returns null.
FontFace FontSet::LineFace() const {
  for (size_t i = 0; i < files_.size(); ++i)
    if (!files_[i].path.empty()) return static_cast<FontFace>(i);
  return FontFace::Latin;
}

}  // namespace temple::desktop
