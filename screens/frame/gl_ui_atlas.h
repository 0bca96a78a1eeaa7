#pragma once
// The game's two sprite atlases: interface art ("UI/Atlas/Game") and item and figure
// icons ("UI/Atlas/Icon"), each loaded on first use and kept for the process.
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

class GLUIAtlas {
 public:
  enum class AtlasType { Game = 0, Icon = 1 };

  // The sprite of that name; a name the atlas lacks gives its placeholder, flagged
  // missing and logged once.
  static std::shared_ptr<const engine::Sprite> GetSprite(AtlasType type, std::string_view name);
};
