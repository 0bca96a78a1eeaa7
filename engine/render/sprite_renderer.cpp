/*
 * Holds how a sprite looks and keeps the index of world drawings informed: it is listed while
 * enabled, and measured anew when setSprite replaces its image.
 */
#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

#include "engine/render/world_drawings.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/params.h"

namespace engine {

void SpriteRenderer::Configure(const Params& params) {
  if (params.contains("sprite")) sprite_ = Sprites::Find(params.name("sprite", "sprite"));
  color_ = params.color("color", color_);
  flipX_ = params.value("flipX", flipX_);
  flipY_ = params.value("flipY", flipY_);
  sortingOrder_ = params.value("sortingOrder", sortingOrder_);
}

void SpriteRenderer::setSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  WorldDrawings::Reshaped(*this);
}

void SpriteRenderer::OnEnable() { WorldDrawings::Add(*this, WorldDrawKind::Sprite); }

void SpriteRenderer::OnDisable() { WorldDrawings::Remove(*this); }

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  // 200 by 100 pixels at 100 pixels per unit make 2 by 1 units; a pivot of (0.5, 0) then puts the
  // left edge at -1 and the bottom at 0.
  const Vector2 size = sprite_->size * (1 / sprite_->pixelsPerUnit);
  return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
