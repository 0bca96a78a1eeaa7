#include "hosts/desktop/interface_renderer.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace temple::desktop {
namespace {

// A placeholder carries its name where nothing else will be drawn on it: an image with
// no elements below it, or one whose art is missing.
bool WantsLabel(const engine::Image& image) {
  return image.gameObject().children().empty() || (image.sprite() && image.sprite()->missing);
}

}  // namespace

void InterfaceRenderer::ListSprites(std::span<const engine::UiDrawItem> items,
                                    std::vector<const engine::Sprite*>& sprites) {
  for (const engine::UiDrawItem& item : items)
    if (item.image && !item.hole && item.image->sprite())
      sprites.push_back(item.image->sprite().get());
    else if (item.figure)
      sprites.push_back(item.sprite);
}

void InterfaceRenderer::Draw(std::span<const engine::UiDrawItem> items) {
  for (const engine::UiDrawItem& item : items) {
    painter_.Clip(item.clipped ? &item.clip : nullptr);
    const Frame frame = Frame::FromCorners(item.corners);
    if (item.image) {
      if (item.hole) holes_.Draw(*item.hole, item.corners, item.image->color(), item.clipped ? &item.clip : nullptr);
      else sprites_.DrawImage(frame, *item.image, item.pixelScale, WantsLabel(*item.image));
    } else if (item.rawImage) {
      // Without a picture (no clip, or one that cannot be read) the area stays empty.
      if (const auto& source = item.rawImage->picture())
        if (const engine::Texture2D* picture = source->Picture())
          sprites_.DrawPicture(frame, *picture, item.rawImage->uvRect(), item.rawImage->color());
    } else if (item.figure) {
      sprites_.DrawSprite(frame, *item.sprite, item.tint, WholeSquare(), false);
    } else if (item.text) {
      TextStyle style{item.text->fontSize(), item.text->alignment(), item.text->wrap(), item.text->color()};
      texts_.Draw(frame, item.text->rectTransform().size(), item.pixelScale, item.text->text(), style);
    }
  }
  painter_.Clip(nullptr);
}

}  // namespace temple::desktop
