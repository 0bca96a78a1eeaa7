/*
 * Each reader looks up one key of a JSON entry and turns its value into a vector, a colour or a
 * string. A missing key gives the fallback silently, while a value of the wrong form is logged
 * with its JSON text first.
 */
#include "engine/ui/ui_json.h"

#include <nlohmann/json.hpp>

#include "engine/json_values.h"
#include "engine/log.h"

namespace engine::ui_json {

Vector2 ReadVector2(const nlohmann::json& entry, const char* key, Vector2 fallback) {
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  float v[2];
  if (json_values::ReadNumbers(*it, v)) return {v[0], v[1]};
  // The key is wrapped in a std::string because two character pointers cannot be joined with +.
  Log::Error(std::string("\"") + key + "\" must be two numbers, not " + it->dump());
  return fallback;
}

Color ReadColor(const nlohmann::json& entry, const char* key, Color fallback) {
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  Color c;
  if (json_values::ReadColor(*it, c)) return c;
  Log::Error(std::string("\"") + key + "\" is not a colour: " + it->dump());
  return fallback;
}

std::string ReadString(const nlohmann::json& entry, const char* key, std::string fallback) {
  const auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  Log::Error(std::string("\"") + key + "\" must be a text, not " + it->dump());
  return fallback;
}

}  // namespace engine::ui_json
