#pragma once
// Reading the entries of interface data files that are not components (atlas entries,
// sprite descriptors). A wrong value is logged and the fallback kept.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/math.h"

namespace engine::ui_json {

// [x, y]; the fallback (with an error logged) when the value is not two numbers.
Vector2 ReadVector2(const nlohmann::json& entry, const char* key, Vector2 fallback);
// [r, g, b, a] in 0..1 (alpha optional) or "#RRGGBB" / "#RRGGBBAA".
Color ReadColor(const nlohmann::json& entry, const char* key, Color fallback);
std::string ReadString(const nlohmann::json& entry, const char* key, std::string fallback);

}  // namespace engine::ui_json
