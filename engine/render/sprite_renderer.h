#pragma once
// A sprite standing in the world: an atlas sprite or an image file, tinted by a colour
// (alpha fades it), optionally mirrored, at its sprite's pixels-per-unit size with the
// sprite's pivot on the object's position, and ordered among the world's drawings by
// its sorting order, then by depth (world_draw_list.h).
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/rect.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Component {
 public:
  // "sprite": "Atlas:name" or a resource path; "color"; "flipX", "flipY"; "sortingOrder".
  void Configure(const Params& params) override;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite);
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  int sortingOrder() const { return sortingOrder_; }

  // The sprite's rectangle in the object's units, the pivot at the origin; empty without
  // a sprite.
  Rect LocalBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
