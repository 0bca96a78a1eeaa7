#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Rect ScreenBounds(const std::array<Vector2, 4>& corners) {
  Vector2 lo = corners[0], hi = corners[0];
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.max().x, b.max().x), y1 = std::min(a.max().y, b.max().y);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& object, const InterfaceCamera& camera, std::optional<Rect> clip, std::vector<UiDrawItem>& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  auto* rt = object.GetComponent<RectTransform>();
  std::array<Vector2, 4> corners{};
  if (rt) {
    const auto world = rt->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 s = camera.WorldToScreenPoint(world[i]);
      corners[i] = {s.x, s.y};
    }
  }
  const auto* mask = object.GetComponent<Mask>();
  const bool masking = mask && mask->enabled() && rt;
  auto* graphic = object.GetComponent<Graphic>();
  if (graphic && graphic->enabled() && rt && !(masking && !mask->showMaskGraphic())) {
    UiDrawItem item;
    item.graphic = graphic;
    item.image = dynamic_cast<Image*>(graphic);
    item.rawImage = dynamic_cast<RawImage*>(graphic);
    item.text = dynamic_cast<Text*>(graphic);
    item.corners = corners;
    item.pixelScale = std::abs(object.transform().lossyScale().y);
    item.clipped = clip.has_value();
    if (clip) item.clip = *clip;
    if (item.image || item.rawImage || item.text) out.push_back(item);
  }
  if (masking) clip = clip ? Intersect(*clip, ScreenBounds(corners)) : ScreenBounds(corners);
  for (size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], camera, clip, out);
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList() {
  Canvas::ForceUpdateCanvases();
  static const InterfaceCamera kStraight;
  std::vector<UiDrawItem> out;
  for (Canvas* canvas : Canvas::All()) {
    const InterfaceCamera* camera = canvas->worldCamera();
    Walk(canvas->gameObject(), camera ? *camera : kStraight, std::nullopt, out);
  }
  return out;
}

}  // namespace engine
