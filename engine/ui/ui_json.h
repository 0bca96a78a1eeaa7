#pragma once
// Reading the parameters that interface components take from template files.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "engine/math.h"

namespace engine {

class GameObject;

namespace ui_json {

// [x, y]; the fallback (with an error logged) when the value is not two numbers.
Vector2 ReadVector2(const nlohmann::json& params, const char* key, Vector2 fallback);
// [r, g, b, a] in 0..1 (alpha optional) or "#RRGGBB" / "#RRGGBBAA".
Color ReadColor(const nlohmann::json& params, const char* key, Color fallback);
std::string ReadString(const nlohmann::json& params, const char* key, std::string fallback);

template <class E>
E ReadEnum(const nlohmann::json& params, const char* key, E fallback,
           std::initializer_list<std::pair<std::string_view, E>> names) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (it->is_string())
    for (const auto& [name, value] : names)
      if (name == it->template get<std::string>()) return value;
  Log::Error(std::string("unknown value for \"") + key + "\": " + it->dump());
  return fallback;
}

// An object by a path relative to `from`: "A/B", "" for `from` itself, and leading
// "../" steps up to the parent. Null when there is no such object.
GameObject* ResolvePath(GameObject& from, std::string_view path);

}  // namespace ui_json
}  // namespace engine
