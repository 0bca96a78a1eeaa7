#pragma once
// The world under the interface, as the main camera sees it: the engine's world draw
// list (sprites, figure parts, particles, world texts) in its order.
#include <span>
#include <vector>

#include "engine/render/world_draw_list.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/sprite_painter.h"
#include "hosts/desktop/text_painter.h"

namespace temple::desktop {

class SceneRenderer {
 public:
  SceneRenderer(SpritePainter& sprites, TextPainter& texts) : sprites_(sprites), texts_(texts) {}

  void Draw(std::span<const engine::WorldDrawItem> items);
  // The sprites with image files that Draw would draw from `items`, added to `sprites`.
  static void ListSprites(std::span<const engine::WorldDrawItem> items, std::vector<const engine::Sprite*>& sprites);

 private:
  SpritePainter& sprites_;
  TextPainter& texts_;
};

}  // namespace temple::desktop
