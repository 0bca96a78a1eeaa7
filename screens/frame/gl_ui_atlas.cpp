/*
 * Fetches sprites by name from one of two atlases. A name the atlas lacks gives a null sprite and
 * a warning, which ShowSprite turns into a disabled image.
 */
#include "screens/frame/gl_ui_atlas.h"

#include <set>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/ui/sprite_atlas.h"
#include "tables/asset_names.h"

std::shared_ptr<const engine::Sprite> GLUIAtlas::GetSprite(AtlasType type, std::string_view name) {
  // The engine keeps each atlas once it is loaded.
  const std::string_view atlasName = type == AtlasType::Game ? asset_names::kGameAtlas : asset_names::kIconAtlas;
  const auto atlas = engine::SpriteAtlas::Load("UI/Atlas/" + std::string(atlasName));
  if (atlas->Has(name)) return atlas->GetSprite(name);
  // Keyed by atlas and name together, so the same name missing from both atlases is reported once
  // for each.
  static std::set<std::pair<AtlasType, std::string>, std::less<>> told;
  if (told.emplace(type, std::string(name)).second)
    engine::Log::Warning("sprite \"" + std::string(name) + "\" is not in atlas \"" + atlas->path() + "\"; nothing is shown");
  return nullptr;
}

void GLUIAtlas::ShowSprite(engine::Image& image, AtlasType type, std::string_view name, bool nativeSize) {
  std::shared_ptr<const engine::Sprite> sprite = GetSprite(type, name);
  // Noted before the move below, which leaves the pointer empty.
  const bool found = sprite != nullptr;
  image.setSprite(std::move(sprite));
  image.setEnabled(found);
  if (found && nativeSize) image.SetNativeSize();
}
