#include "engine/ui/ui_json.h"

#include <charconv>

#include "engine/game_object.h"

namespace engine::ui_json {

Vector2 ReadVector2(const nlohmann::json& params, const char* key, Vector2 fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    Log::Error(std::string("\"") + key + "\" must be two numbers, not " + it->dump());
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

namespace {

bool HexByte(std::string_view text, float& out) {
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  Color c;
  if (!HexByte(text.substr(1, 2), c.r) || !HexByte(text.substr(3, 2), c.g) || !HexByte(text.substr(5, 2), c.b))
    return false;
  if (text.size() == 9 && !HexByte(text.substr(7, 2), c.a)) return false;
  out = c;
  return true;
}

}  // namespace

Color ReadColor(const nlohmann::json& params, const char* key, Color fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  Color c;
  if (it->is_string() && ParseHexColor(it->get<std::string>(), c)) return c;
  if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    bool numbers = true;
    for (const auto& v : *it) numbers = numbers && v.is_number();
    if (numbers) {
      c = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
           it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
      return c;
    }
  }
  Log::Error(std::string("\"") + key + "\" is not a colour: " + it->dump());
  return fallback;
}

std::string ReadString(const nlohmann::json& params, const char* key, std::string fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  Log::Error(std::string("\"") + key + "\" must be a text, not " + it->dump());
  return fallback;
}

GameObject* ResolvePath(GameObject& from, std::string_view path) {
  GameObject* base = &from;
  while (path.starts_with("../") || path == "..") {
    base = base->parent();
    if (!base) return nullptr;
    path.remove_prefix(path.size() > 2 ? 3 : 2);
  }
  return path.empty() ? base : base->Find(path);
}

}  // namespace engine::ui_json
