#include "screens/frame/gl_ui_atlas.h"

#include <string>

#include "engine/ui/sprite_atlas.h"

std::shared_ptr<const engine::Sprite> GLUIAtlas::GetSprite(AtlasType type, std::string_view name) {
  // The engine keeps each atlas once it is loaded.
  return engine::SpriteAtlas::Load(std::string("UI/Atlas/") + (type == AtlasType::Game ? "Game" : "Icon"))->GetSprite(name);
}
