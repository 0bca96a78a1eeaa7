#pragma once
// The interface over the scene: every canvas's draw list (images, raw images, texts and
// figure parts in drawing order, clipped by their masks; overlays with their holes).
#include <span>
#include <vector>

#include "engine/ui/ui_draw_list.h"
#include "hosts/desktop/hole_painter.h"
#include "hosts/desktop/painter.h"
#include "hosts/desktop/sprite_painter.h"
#include "hosts/desktop/text_painter.h"

namespace temple::desktop {

class InterfaceRenderer {
 public:
  InterfaceRenderer(Painter& painter, SpritePainter& sprites, TextPainter& texts)
      : painter_(painter), sprites_(sprites), texts_(texts), holes_(painter) {}

  void Draw(std::span<const engine::UiDrawItem> items);
  // The sprites with image files that Draw would draw from `items`, added to `sprites`.
  static void ListSprites(std::span<const engine::UiDrawItem> items, std::vector<const engine::Sprite*>& sprites);

 private:
  Painter& painter_;
  SpritePainter& sprites_;
  TextPainter& texts_;
  HolePainter holes_;
};

}  // namespace temple::desktop
