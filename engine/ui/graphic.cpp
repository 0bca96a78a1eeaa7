#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_json.h"

namespace engine {

void Graphic::Configure(const nlohmann::json& params) {
  color_ = ui_json::ReadColor(params, "color", color_);
  raycastTarget_ = params.value("raycastTarget", raycastTarget_);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }
void Graphic::OnEnable() { SetVerticesDirty(); }
void Graphic::OnDisable() { SetVerticesDirty(); }

void Graphic::setColor(Color color) { Restyle(color_, color); }

RectTransform& Graphic::rectTransform() const { return *RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

}  // namespace engine
