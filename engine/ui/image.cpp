/*
 * Takes an image's settings from parameters and lets code change them later. Configure writes the
 * fields directly and uses each present value as the default for a missing key, while the three
 * setters hand field and new value to Restyle. The fill amount is clamped on both routes, so 1.7
 * is held as 1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/params.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {

void Image::Configure(const Params& params) {
  Graphic::Configure(params);
  // Looked up only when the key is present, so configuring without it keeps the sprite already
  // held.
  if (params.contains("sprite")) sprite_ = Sprites::Find(params.name("sprite", "sprite"));
  type_ = params.enumeration("imageType", type_,
                            {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced},
                             {"Tiled", ImageType::Tiled}, {"Filled", ImageType::Filled}});
  fillMethod_ = params.enumeration("fillMethod", fillMethod_,
                                  {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                                   {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                                   {"Radial360", FillMethod::Radial360}});
  fillOrigin_ = params.value("fillOrigin", fillOrigin_);
  fillClockwise_ = params.value("fillClockwise", fillClockwise_);
  fillAmount_ = std::clamp(params.value("fillAmount", fillAmount_), 0.0f, 1.0f);
  preserveAspect_ = params.value("preserveAspect", preserveAspect_);
}

void Image::setSprite(std::shared_ptr<const Sprite> sprite) { Restyle(sprite_, std::move(sprite)); }
void Image::setType(ImageType type) { Restyle(type_, type); }
void Image::setFillAmount(float amount) { Restyle(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // With both anchors at one point the parent's size no longer adds to the rectangle, so the size
  // delta set next is the whole size.
  rt.setAnchorMax(rt.anchorMin());
  rt.setSizeDelta(sprite_->size);
  SetVerticesDirty();
}

}  // namespace engine
