#include "frame/localization/ui_font.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ui_json.h"

void UIFont::Configure(const nlohmann::json& params) { UseFont = engine::ui_json::ReadString(params, "useFont", UseFont); }
