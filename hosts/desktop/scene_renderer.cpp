#include "hosts/desktop/scene_renderer.h"

#include <cmath>

#include "engine/render/world_draw_list.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_text.h"

namespace temple::desktop {

void SceneRenderer::Draw() {
  for (const engine::WorldDrawItem& item : engine::CollectWorldDrawList()) {
    if (item.text) {
      const engine::WorldText& label = *item.text;
      const TextStyle style{label.fontSize(), label.anchor(), false, label.color()};
      texts_.Draw({item.corners[0], {}, {}}, {0, 0}, label.characterSize() * item.pixelsPerUnit, label.text(), style);
    } else if (item.sprite) {
      sprites_.DrawSprite(Frame::FromCorners(item.corners), *item.sprite, item.color, WholeSquare(), false);
    }
  }
}

}  // namespace temple::desktop
