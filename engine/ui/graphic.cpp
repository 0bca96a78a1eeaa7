#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Configure(const Params& params) {
  color_ = params.color("color", color_);
  raycastTarget_ = params.value("raycastTarget", raycastTarget_);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }
void Graphic::OnEnable() { SetVerticesDirty(); }
void Graphic::OnDisable() { SetVerticesDirty(); }

void Graphic::setColor(Color color) { Restyle(color_, color); }

RectTransform& Graphic::rectTransform() const { return *RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

}  // namespace engine
