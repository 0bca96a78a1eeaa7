#pragma once
// The game's two sprite atlases: interface art ("UI/Atlas/Game") and item and figure
// icons ("UI/Atlas/Icon"), each loaded on first use and kept for the process.
#include <memory>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

class GLUIAtlas {
 public:
  enum class AtlasType { Game = 0, Icon = 1 };

  // The sprite of that name, or none when the atlas lacks it (logged once per name).
  static std::shared_ptr<const engine::Sprite> GetSprite(AtlasType type, std::string_view name);

  // Puts the sprite of that name on `image`, at its native size when asked. Without such
  // a sprite the image shows nothing rather than a plain rectangle of its colour; a
  // reused row whose next icon exists shows again.
  static void ShowSprite(engine::Image& image, AtlasType type, std::string_view name, bool nativeSize);
};
