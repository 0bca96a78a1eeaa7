/*
 * Paints the engine's world draw list in its own order, text winning where an item has both;
 * ListSprites applies the same choice, so its list matches what Draw will ask for.
 */
#include "hosts/desktop/scene_renderer.h"

#include <cmath>

#include "engine/ui/sprite.h"
#include "engine/ui/world_text.h"

namespace temple::desktop {

void SceneRenderer::ListSprites(std::span<const engine::WorldDrawItem> items,
                                std::vector<const engine::Sprite*>& sprites) {
  for (const engine::WorldDrawItem& item : items)
    if (!item.text && item.sprite) sprites.push_back(item.sprite);
}

void SceneRenderer::Draw(std::span<const engine::WorldDrawItem> items) {
  for (const engine::WorldDrawItem& item : items) {
    if (item.text) {
      const engine::WorldText& label = *item.text;
      const TextStyle style{label.fontSize(), label.anchor(), false, label.color()};
      // Only the first corner places the label; 0.5 character size at 40 pixels per unit scales it
      // by 20.
      texts_.Draw({item.corners[0], {}, {}}, {0, 0}, label.characterSize() * item.pixelsPerUnit, label.text(), style);
    } else if (item.sprite) {
      sprites_.DrawSprite(Frame::FromCorners(item.corners), *item.sprite, item.color, WholeSquare(), false);
    }
  }
}

}  // namespace temple::desktop
