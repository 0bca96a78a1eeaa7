/*
 * Turns JSON arrays and hex strings into floats and colours. ReadColor picks the form by the
 * value's type, and results reach the caller's output after the checks have passed.
 */
#include "engine/json_values.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::json_values {
namespace {

bool HexByte(std::string_view text, float& out) {
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The parse has to use up the whole text: "1G" stops after the 1 and is refused.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  // "80" is 128, giving about 0.502.
  out = static_cast<float>(value) / 255.0f;
  return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // A local colour keeps out untouched when a later pair is bad; its alpha stays 1 for the short
  // form.
  Color c;
  if (!HexByte(text.substr(1, 2), c.r) || !HexByte(text.substr(3, 2), c.g) || !HexByte(text.substr(5, 2), c.b))
    return false;
  if (text.size() == 9 && !HexByte(text.substr(7, 2), c.a)) return false;
  out = c;
  return true;
}

}  // namespace

bool ReadNumbers(const nlohmann::json& value, std::span<float> out) {
  if (!value.is_array() || value.size() != out.size()) return false;
  for (const auto& v : value)
    if (!v.is_number()) return false;
  for (size_t i = 0; i < out.size(); ++i) out[i] = value[i].get<float>();
  return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
  if (value.is_string()) return ParseHexColor(value.get<std::string>(), out);
  float rgba[4] = {0, 0, 0, 1};
  if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
      ReadNumbers(value, std::span<float>(rgba, value.size()))) {
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
  }
  return false;
}

}  // namespace engine::json_values
