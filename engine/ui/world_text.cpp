#include "engine/ui/world_text.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ui_json.h"

namespace engine {

void WorldText::Configure(const nlohmann::json& params) {
  text_ = ui_json::ReadString(params, "text", text_);
  font_ = ui_json::ReadString(params, "font", font_);
  fontSize_ = params.value("fontSize", fontSize_);
  characterSize_ = params.value("characterSize", characterSize_);
  anchor_ = ReadTextAnchor(params, "anchor", anchor_);
  color_ = ui_json::ReadColor(params, "color", color_);
}

}  // namespace engine
