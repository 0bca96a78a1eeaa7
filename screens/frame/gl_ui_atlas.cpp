#include "screens/frame/gl_ui_atlas.h"

#include <string>

#include "engine/ui/sprite_atlas.h"
#include "tables/asset_names.h"

std::shared_ptr<const engine::Sprite> GLUIAtlas::GetSprite(AtlasType type, std::string_view name) {
  // The engine keeps each atlas once it is loaded.
  const std::string_view atlas = type == AtlasType::Game ? asset_names::kGameAtlas : asset_names::kIconAtlas;
  return engine::SpriteAtlas::Load("UI/Atlas/" + std::string(atlas))->GetSprite(name);
}
