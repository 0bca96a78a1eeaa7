/*
 * Fits each canvas's root rectangle to the screen and keeps the enabled canvases in a shared list.
 * OnEnable and OnDisable maintain that list, All turns it into sorted pointers, and
 * ForceUpdateCanvases walks those to refresh and lay out each interface tree.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/interface_camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<Handle<Canvas>>& Enabled() {
  static std::vector<Handle<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::Configure(const Params& params) { sortingOrder_ = params.value("sortingOrder", sortingOrder_); }

void Canvas::Awake() {
  // Refresh writes local values that are meant as screen pixels, which a parent's transform would
  // shift. A nested canvas is still set up after the warning.
  if (gameObject().parent()) Log::Warning("canvas \"" + gameObject().name() + "\" is not a root object");
  RectTransform::Of(gameObject());
  Refresh();
}

void Canvas::OnEnable() { Enabled().push_back(handle<Canvas>()); }

void Canvas::OnDisable() {
  auto& list = Enabled();
  // Handles whose canvas is gone are swept out along with this one.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& h) { return !h || h.get() == this; }),
             list.end());
}

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(Screen::width(), Screen::height()) : 1.0f;
}

RectTransform& Canvas::rectTransform() const { return *RectTransform::Of(gameObject()); }

const InterfaceCamera* Canvas::worldCamera() const { return gameObject().GetComponentInChildren<InterfaceCamera>(true); }

void Canvas::Refresh() {
  const float scale = scaleFactor();
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  RectTransform& rt = rectTransform();
  // A 540 by 960 screen at scale 0.5 gets a 1080 by 1920 rectangle, which the local scale below
  // brings back to 540 by 960 pixels.
  rt.setSizeDelta({width / scale, height / scale});
  transform().setLocalPosition({width * 0.5f, height * 0.5f, 0});
  transform().setLocalScale({scale, scale, scale});
  transform().setLocalRotation({});
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all;
  for (const auto& h : Enabled())
    if (Canvas* c = h.get(); c && !c->gameObject().isDestroyed()) all.push_back(c);
  // The sort must be stable, or canvases of equal order could change places in drawing and
  // hit-testing.
  std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  return all;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* canvas : All()) {
    // The root takes its new size first, because the layout below it is measured against that
    // rectangle.
    canvas->Refresh();
    Layout::Rebuild(canvas->gameObject());
  }
}

Canvas* Canvas::Of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace engine
