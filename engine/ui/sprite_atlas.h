#pragma once
// Sprites by name. An atlas is a resource file ("UI/Atlas/Game") listing its sprites
// with their native sizes:
//
//   { "sprites": [ { "name": "btn_red_m", "size": [220, 90] },
//                  { "name": "4001", "size": [120, 120], "file": "UI/Art/4001.png" } ] }
//
// A name the atlas lacks gives a placeholder sprite flagged missing, logged once per
// name, so that the screen still shows something where the art should be.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  // Loaded once and kept. A missing or malformed file logs an error and gives an empty
  // atlas (every lookup a placeholder).
  static std::shared_ptr<const SpriteAtlas> Load(std::string_view resourcePath);

  const std::string& path() const { return path_; }
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  bool Has(std::string_view name) const { return sprites_.contains(name); }
  std::vector<std::string> names() const;

 private:
  std::string path_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  mutable std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> placeholders_;
};

class Sprites {
 public:
  // A loose sprite by resource path ("Sprite/head_3"): a descriptor file (.json, the
  // fields of an atlas entry), else an image file (.png, .svg) named by the path, else a
  // placeholder flagged missing (logged once). Kept once loaded; the sprite's name is
  // the path.
  static std::shared_ptr<const Sprite> Load(std::string_view path);
  // What templates name: "Atlas:sprite" ("Game:btn_red_m", from "UI/Atlas/Game") or a
  // resource path. Empty gives none.
  static std::shared_ptr<const Sprite> Find(std::string_view reference);
  // Whether a reference finds a real sprite (no placeholder), without loading it; `why`
  // says what is missing.
  static bool Exists(std::string_view reference, std::string& why);
  // The reference that finds a sprite again.
  static std::string ReferenceOf(const Sprite& sprite);
  // Forgets every loaded atlas and sprite (a new resource root, tests).
  static void ClearCache();
};

}  // namespace engine
