/*
 * Holds what visible elements have in common: their look, their hit rule and the way to their
 * rectangle and canvas. The setters go through Restyle, which raises the revision only when the
 * value differs, so setting the same colour again causes no redraw.
 */
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/render/hole.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Configure(const Params& params) {
  color_ = params.color("color", color_);
  raycastTarget_ = params.value("raycastTarget", raycastTarget_);
  if (const nlohmann::json* material = params.raw("material"))
    material_ = Material::FromJson(*material, [&](const std::string& fault) { params.Error("material", fault); });
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }
void Graphic::OnEnable() { SetVerticesDirty(); }
// Hiding is a visible change too, so the revision rises here as it does on enabling.
void Graphic::OnDisable() { SetVerticesDirty(); }

void Graphic::setColor(Color color) { Restyle(color_, color); }
// Materials are compared by pointer: another object with equal values still counts as a change.
void Graphic::setMaterial(std::shared_ptr<Material> material) { Restyle(material_, std::move(material)); }

bool Graphic::HitsAt(Vector2 screen) const {
  // A filter on the element itself says where its hits land, whatever its look cuts.
  for (const auto& c : gameObject().components())
    if (dynamic_cast<const RaycastFilter*>(c.get()) && c->isActiveAndEnabled()) return true;
  const auto hole = ScreenHole(*this);
  // Without a hole the whole element takes hits.
  return !hole || !hole->Contains(screen);
}

RectTransform& Graphic::rectTransform() const { return *RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

}  // namespace engine
