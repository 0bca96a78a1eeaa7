#include "engine/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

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

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  const Vector2 size = sprite_->size * (1 / sprite_->pixelsPerUnit);
  return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
