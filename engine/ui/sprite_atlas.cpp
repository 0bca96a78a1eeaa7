/*
 * Finds sprites by reference and keeps what it has loaded. Sprites::Find splits a reference at its
 * first colon: with one it goes through SpriteAtlas::Load and GetSprite, without one through
 * Sprites::Load and LoadLoose. Failed lookups are cached like successful ones, so a missing sprite
 * is logged once and later calls return the same placeholder until ClearCache. Sprites::Exists
 * stays outside these caches and answers from the resource files, which keeps a check from
 * creating placeholders.
 */
#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

// Find and Exists put this in front of an atlas name and ReferenceOf takes it off again, so the
// three must agree.
constexpr std::string_view kAtlasFolder = "UI/Atlas/";

// The transparent comparator std::less<> lets find take a string_view without building a string
// for each lookup.
struct Caches {
  std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loose;
};

// A function-local static is built on first use, so lookups made during the start-up of other
// static objects still find it constructed.
Caches& C() {
  static Caches caches;
  return caches;
}

// The width and height a PNG file states in its header; none when it is not a PNG.
bool PngSize(const std::filesystem::path& file, Vector2& size) {
  std::ifstream in(file, std::ios::binary);
  // The first 24 bytes hold the 8-byte signature, the length and type of the first chunk (8
  // bytes), then width at 16 and height at 20. A shorter file fails the read.
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return false;
  // PNG stores integers with the high byte first: 00 00 01 2C is 256 + 44 = 300. Shifting bytes
  // gives the same answer whatever the machine's byte order.
  auto be32 = [&](size_t at) {
    return static_cast<float>((static_cast<unsigned>(header[at]) << 24) | (static_cast<unsigned>(header[at + 1]) << 16) |
                              (static_cast<unsigned>(header[at + 2]) << 8) | header[at + 3]);
  };
  size = {be32(16), be32(20)};
  return true;
}

// The width and height attributes of an SVG's root element, when they are plain numbers.
bool SvgSize(const std::filesystem::path& file, Vector2& size) {
  std::ifstream in(file);
  // Only the first 4096 bytes are searched. A shorter file sets the stream's fail state, but
  // gcount still tells how much arrived, and the buffer is cut to that.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  // The space required before the attribute name keeps stroke-width from matching, and [^>]* keeps
  // the search inside the opening tag. The closing quote after an optional px rules out sizes such
  // as "100%" or "2em".
  static const std::regex kWidth(R"re(<svg[^>]*\swidth="([0-9.]+)(px)?")re");
  static const std::regex kHeight(R"re(<svg[^>]*\sheight="([0-9.]+)(px)?")re");
  std::smatch w, h;
  if (!std::regex_search(head, w, kWidth) || !std::regex_search(head, h, kHeight)) return false;
  size = {std::stof(w[1].str()), std::stof(h[1].str())};
  return true;
}

// Tries a descriptor first, then an image. A descriptor that is present but not an object ends in
// the missing placeholder; an image beside it is not tried.
std::shared_ptr<const Sprite> LoadLoose(std::string_view path) {
  const std::string name(path);
  if (!Resources::IsSafePath(path)) {
    Log::Error("refused sprite path \"" + std::string(path) + "\"");
  } else if (Resources::Resolve(path, {".json"})) {
    if (const nlohmann::json* descriptor = Resources::LoadJson(path); descriptor && descriptor->is_object())
      return std::make_shared<Sprite>(Sprite::FromJson(*descriptor, name));
    Log::Error("sprite descriptor \"" + std::string(path) + "\" is not a JSON object");
  } else if (const auto file = Resources::Resolve(path, {".png", ".svg"})) {
    Sprite s = Sprite::Placeholder(name);
    s.file = std::string(path) + file->extension().string();
    // Both readers write the size only on success, so a failure leaves the placeholder's 100 x
    // 100.
    if (!(file->extension() == ".png" ? PngSize(*file, s.size) : SvgSize(*file, s.size)))
      Log::Warning("cannot read the size of \"" + s.file + "\"; using 100 x 100");
    return std::make_shared<Sprite>(std::move(s));
  }
  Log::Warning("no sprite \"" + std::string(path) + "\"; showing a placeholder");
  Sprite s = Sprite::Placeholder(name);
  s.missing = true;
  return std::make_shared<Sprite>(std::move(s));
}

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view resourcePath) {
  auto& atlases = C().atlases;
  if (const auto it = atlases.find(resourcePath); it != atlases.end()) return it->second;
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->path_ = std::string(resourcePath);
  const nlohmann::json* file = Resources::LoadJson(resourcePath);
  // The empty iterator only fills the other branch; the test below stops at the missing or
  // non-object file before comparing it.
  const auto list = file && file->is_object() ? file->find("sprites") : nlohmann::json::const_iterator{};
  if (!file || !file->is_object() || list == file->end() || !list->is_array()) {
    Log::Error("sprite atlas \"" + std::string(resourcePath) + "\" is missing or has no sprite list");
  } else {
    for (const auto& entry : *list) {
      if (!entry.is_object() || !entry.contains("name")) {
        Log::Error("sprite atlas \"" + std::string(resourcePath) + "\": an entry without a name");
        continue;
      }
      Sprite s = Sprite::FromJson(entry, "");
      s.atlas = atlas->path_;
      const std::string name = s.name;
      // When two entries share a name, the later one replaces the earlier.
      atlas->sprites_[name] = std::make_shared<Sprite>(std::move(s));
    }
  }
  // An empty atlas is stored too, so a broken file is not read and logged again at each lookup.
  atlases.emplace(std::string(resourcePath), atlas);
  return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // Placeholders live in a map of their own so that Has and names report only what the file lists.
  // The map is mutable because this lookup is const yet remembers its misses.
  if (const auto it = placeholders_.find(name); it != placeholders_.end()) return it->second;
  Log::Warning("sprite \"" + std::string(name) + "\" is not in atlas \"" + path_ + "\"; showing a placeholder");
  Sprite s = Sprite::Placeholder(std::string(name));
  s.atlas = path_;
  s.missing = true;
  auto sprite = std::make_shared<const Sprite>(std::move(s));
  placeholders_.emplace(std::string(name), sprite);
  return sprite;
}

std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, sprite] : sprites_) out.push_back(name);
  return out;
}

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
  auto& loose = C().loose;
  if (const auto it = loose.find(path); it != loose.end()) return it->second;
  auto sprite = LoadLoose(path);
  loose.emplace(std::string(path), sprite);
  return sprite;
}

std::shared_ptr<const Sprite> Sprites::Find(std::string_view reference) {
  if (reference.empty()) return nullptr;
  // "Game:btn_red_m" loads "UI/Atlas/Game" and asks it for "btn_red_m".
  if (const size_t colon = reference.find(':'); colon != std::string_view::npos)
    return SpriteAtlas::Load(std::string(kAtlasFolder) + std::string(reference.substr(0, colon)))
        ->GetSprite(reference.substr(colon + 1));
  return Load(reference);
}

bool Sprites::Exists(std::string_view reference, std::string& why) {
  if (const size_t colon = reference.find(':'); colon != std::string_view::npos) {
    const std::string atlasPath = std::string(kAtlasFolder) + std::string(reference.substr(0, colon));
    const nlohmann::json* file = Resources::LoadJson(atlasPath, &why);
    if (!file) return false;
    // A file that is not an object takes the end iterator, so one test below covers both it and a
    // missing list.
    const auto list = file->is_object() ? file->find("sprites") : file->end();
    if (list == file->end() || !list->is_array()) return why = atlasPath + " has no sprite list", false;
    for (const auto& entry : *list)
      if (entry.is_object() && entry.value("name", std::string()) == reference.substr(colon + 1)) return true;
    why = "not in " + atlasPath;
    return false;
  }
  if (Resources::IsSafePath(reference) && Resources::Resolve(reference, {".json", ".png", ".svg"})) return true;
  why = "no sprite file";
  return false;
}

// The reverse of Find: atlas "UI/Atlas/Game" and name "btn_red_m" give "Game:btn_red_m". A loose
// sprite is found by its name alone.
std::string Sprites::ReferenceOf(const Sprite& sprite) {
  if (sprite.atlas.empty()) return sprite.name;
  const std::string_view atlas = sprite.atlas;
  return std::string(atlas.starts_with(kAtlasFolder) ? atlas.substr(kAtlasFolder.size()) : atlas) + ":" + sprite.name;
}

// Sprites and atlases still held elsewhere stay alive through their shared pointers; later lookups
// build new ones.
void Sprites::ClearCache() {
  C().atlases.clear();
  C().loose.clear();
}

}  // namespace engine
