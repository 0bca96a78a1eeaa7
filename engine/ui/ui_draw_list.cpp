/*
 * Flattens the canvases into one list of items with screen corners, tint or graphic, and clip
 * rectangle. CollectUiDrawList updates the canvases, then Walk descends each object tree, adding a
 * parent before its children and passing the narrowed clip down. Figures are split into pieces by
 * AddFigure. Items point at the live graphics and figures without owning them, so the list must
 * not outlive those objects.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/figures/body.h"
#include "engine/figures/figure_look.h"
#include "engine/figures/pose.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The upright box around the four corners; for a rotated element it is larger than the element
// itself.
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
  // Rectangles that do not meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
  // yield x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The figure's box (its body's size) fitted into the element's rectangle, its feet on
// the rectangle's bottom middle.
void AddFigure(SkeletonGraphic& figure, const RectTransform& rt, const InterfaceCamera& camera,
               const std::optional<Rect>& clip, std::vector<UiDrawItem>& out) {
  const FigureLook* look = figure.look();
  if (!look) return;
  const Rect r = rt.rect();
  const Vector2 box = look->body->size();
  // A box without area would divide by zero in the fit.
  if (box.x <= 0 || box.y <= 0) return;
  // The smaller ratio keeps the proportions and stays inside: a 1 x 2 box in a 200 x 300 rectangle
  // scales by min(200, 150) = 150.
  const float fit = std::min(r.width / box.x, r.height / box.y);
  const Transform& t = figure.transform();
  auto screen = [&](Vector2 local) {
    const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint({local.x, local.y, 0}));
    return Vector2{s.x, s.y};
  };
  const Vector2 feet{r.x + r.width / 2, r.y};
  // Projects the feet and one figure unit along each axis, then carries the piece corners over
  // with the resulting map, so the camera is asked three times per figure and not for each corner.
  const Affine2 toScreen = Affine2::Through(screen(feet), screen(feet + Vector2{fit, 0}), screen(feet + Vector2{0, fit}));
  for (const FigurePiece& piece : figure.Pieces()) {
    UiDrawItem item;
    item.figure = &figure;
    item.sprite = piece.sprite;
    item.tint = piece.tint;
    for (size_t i = 0; i < 4; ++i) item.corners[i] = toScreen * piece.corners[i];
    item.pixelScale = std::abs(t.lossyScale().y) * fit;
    item.clipped = clip.has_value();
    if (clip) item.clip = *clip;
    out.push_back(item);
  }
}

// The clip is passed by value, so a mask narrows it for its own subtree and leaves siblings alone.
// An inactive or destroyed object ends the descent, hiding its children too; one without a
// RectTransform draws nothing but is still walked through.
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
  // A mask may hide its own graphic and still clip its children.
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
    item.hole = ScreenHole(*graphic);
    // At most one of the three casts fits the usual graphic; a graphic of another kind adds no
    // item here.
    if (item.image || item.rawImage || item.text) out.push_back(item);
  }
  if (auto* figure = object.GetComponent<SkeletonGraphic>(); figure && figure->enabled() && rt)
    AddFigure(*figure, *rt, camera, clip, out);
  // Done after the object's own items, so a mask clips its children but not itself. Nested masks
  // intersect, each counted by its upright screen bounds.
  if (masking) clip = clip ? Intersect(*clip, ScreenBounds(corners)) : ScreenBounds(corners);
  for (size_t i = 0; i < object.children().size(); ++i) Walk(*object.children()[i], camera, clip, out);
}

}  // namespace

std::vector<UiDrawItem> CollectUiDrawList() {
  // Comes before the walk, which reads rectangles and corners as they stand at that moment.
  Canvas::ForceUpdateCanvases();
  // Stands in for canvases that have no camera of their own.
  static const InterfaceCamera kStraight;
  std::vector<UiDrawItem> out;
  for (Canvas* canvas : Canvas::All()) {
    const InterfaceCamera* camera = canvas->worldCamera();
    Walk(canvas->gameObject(), camera ? *camera : kStraight, std::nullopt, out);
  }
  return out;
}

}  // namespace engine
