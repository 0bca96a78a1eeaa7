#pragma once
// Reading vectors and colours out of JSON values, shared by every file reader.
#include <nlohmann/json_fwd.hpp>
#include <span>

#include "engine/math.h"

namespace engine::json_values {

// Exactly out.size() numbers; false (out untouched) otherwise.
bool ReadNumbers(const nlohmann::json& value, std::span<float> out);
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(const nlohmann::json& value, Color& out);

}  // namespace engine::json_values
