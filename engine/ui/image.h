#pragma once
// An image element showing a sprite: whole, nine-sliced, tiled, or filled to a fraction
// (progress bars and rings). Without a sprite it is a plain rectangle of its colour.
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  // "sprite": "Atlas:name" or a resource path; "imageType": "Simple" | "Sliced" | "Tiled" |
  // "Filled"; "fillMethod": "Horizontal" | "Vertical" | "Radial90" | "Radial180" |
  // "Radial360"; "fillOrigin": int; "fillClockwise", "preserveAspect": bool;
  // "fillAmount": 0..1; plus the graphic's parameters.
  void Configure(const Params& params) override;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite);

  ImageType type() const { return type_; }
  void setType(ImageType type);
  FillMethod fillMethod() const { return fillMethod_; }
  // Which edge or corner the fill starts from (0 = left, bottom or bottom-left).
  int fillOrigin() const { return fillOrigin_; }
  bool fillClockwise() const { return fillClockwise_; }
  // 0..1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }

  // The rectangle takes the sprite's native size (its anchors meet at their minimum).
  void SetNativeSize();

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
