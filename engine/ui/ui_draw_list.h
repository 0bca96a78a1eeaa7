#pragma once
// What a renderer draws of the interface, in drawing order (canvases by sorting order,
// each tree depth first, a parent before its children, siblings in order): every enabled
// graphic of an active object, with its corners on the screen and the clipping of the
// masks above it, and the parts of every interface figure (SkeletonGraphic) in its pose.
// The renderer reads the look from the graphic itself (colour, sprite, fill, text, font,
// alignment); a graphic whose material cuts a hole comes with the hole on the screen.
#include <array>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/hole.h"
#include "engine/ui/rect.h"

namespace engine {

class Graphic;
class Image;
class RawImage;
class SkeletonGraphic;
class Text;
struct Sprite;

struct UiDrawItem {
  Graphic* graphic = nullptr;
  Image* image = nullptr;        // exactly one of these four is set
  RawImage* rawImage = nullptr;
  Text* text = nullptr;
  SkeletonGraphic* figure = nullptr;  // one part of the figure: `sprite` tinted `tint`
  const Sprite* sprite = nullptr;
  Color tint;
  std::array<Vector2, 4> corners{};  // screen pixels: lower left, upper left, upper right, lower right
  float pixelScale = 1;             // screen pixels per local unit (font sizes are local units)
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  std::optional<Hole> hole;  // screen pixels: the overlay is drawn around it
};

std::vector<UiDrawItem> CollectUiDrawList();

}  // namespace engine
