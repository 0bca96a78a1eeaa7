/*
 * Builds sprites from a bare name or from a JSON entry. Placeholder hashes the name and takes
 * shape and colour from the hash, with telling words in the name deciding the shape first.
 * FromJson starts from that placeholder and lets the entry's fields override it one by one, so a
 * bad border, scale or shape is logged and leaves the default standing while the rest of the
 * sprite still loads.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/log.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {

// Indexed by the value of SpriteShape, so the order must match the enum; ShapeFor also takes its
// length as the number of shapes to choose from.
constexpr std::array<const char*, 7> kShapeNames{"rectangle", "roundedRectangle", "circle", "diamond",
                                                 "triangle",  "hexagon",          "star"};

// 32-bit FNV-1a, used in place of std::hash because its result is fixed by the algorithm and does
// not vary with the standard library. Unsigned overflow wraps by design.
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Names say what the art is for; the shape follows that where the name tells, so a
// button looks like a button.
SpriteShape ShapeFor(std::string_view name, std::uint32_t hash) {
  // The first match wins, so order matters: "btn_red_m" is a rounded rectangle although "red"
  // further down would make it a circle. Matching is by substring and case-sensitive.
  if (Has(name, "btn") || Has(name, "button") || Has(name, "slider") || Has(name, "bar")) return SpriteShape::RoundedRectangle;
  if (Has(name, "icon") || Has(name, "head") || Has(name, "coin") || Has(name, "dot") || Has(name, "red"))
    return SpriteShape::Circle;
  if (Has(name, "arrow")) return SpriteShape::Triangle;
  if (Has(name, "star")) return SpriteShape::Star;
  if (Has(name, "bg") || Has(name, "frame") || Has(name, "mask") || Has(name, "panel")) return SpriteShape::Rectangle;
  // Names made of digits alone, such as "4001", become circles.
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos) return SpriteShape::Circle;
  return static_cast<SpriteShape>(hash % kShapeNames.size());
}

// Hue is in degrees, saturation and value in 0 to 1. For (210, 0.5, 0.8): c is 0.4, h is 3.5, x is
// 0.2 and m is 0.4, so sector 3 gives (0, 0.2, 0.4) and the result is (0.4, 0.6, 0.8).
Color FromHsv(float hue, float saturation, float value) {
  const float c = value * saturation;
  const float h = std::fmod(hue / 60.0f, 6.0f);
  const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  const float m = value - c;
  const int sector = static_cast<int>(h);
  const std::array<Color, 6> rgb{Color{c, x, 0, 1}, Color{x, c, 0, 1}, Color{0, c, x, 1},
                                 Color{0, x, c, 1}, Color{x, 0, c, 1}, Color{c, 0, x, 1}};
  const Color base = rgb[static_cast<size_t>(sector % 6)];
  return {base.r + m, base.g + m, base.b + m, 1};
}

}  // namespace

const char* SpriteShapeName(SpriteShape shape) { return kShapeNames[static_cast<size_t>(shape)]; }

Sprite Sprite::Placeholder(std::string name, Vector2 size) {
  // Hashed before the name is moved into the sprite below.
  const std::uint32_t hash = Fnv1a(name);
  Sprite s;
  s.shape = ShapeFor(name, hash);
  // Different bits of the hash feed each part: any hue, saturation from 0.45 to 0.74 and value
  // from 0.75 to 0.94, which avoids grey and very dark placeholders.
  s.color = FromHsv(static_cast<float>(hash % 360), 0.45f + static_cast<float>((hash >> 9) % 30) / 100.0f,
                    0.75f + static_cast<float>((hash >> 17) % 20) / 100.0f);
  s.name = std::move(name);
  s.size = size;
  return s;
}

Sprite Sprite::FromJson(const nlohmann::json& entry, std::string fallbackName) {
  // The name is settled first because the default shape and colour come from it.
  Sprite s = Placeholder(ui_json::ReadString(entry, "name", std::move(fallbackName)),
                         ui_json::ReadVector2(entry, "size", {100, 100}));
  s.color = ui_json::ReadColor(entry, "color", s.color);
  s.file = ui_json::ReadString(entry, "file", "");
  if (const auto border = entry.find("border"); border != entry.end()) {
    if (border->is_array() && border->size() == 4 &&
        std::all_of(border->begin(), border->end(), [](const auto& v) { return v.is_number() && v.template get<float>() >= 0; }))
      s.border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(), (*border)[3].get<float>()};
    else
      Log::Error("\"border\" of sprite \"" + s.name + "\" must be four pixel counts (left, bottom, right, top), not " + border->dump());
  }
  if (const float ppu = entry.value("pixelsPerUnit", s.pixelsPerUnit); ppu > 0) s.pixelsPerUnit = ppu;
  else Log::Error("\"pixelsPerUnit\" of sprite \"" + s.name + "\" must be above zero");
  s.pivot = ui_json::ReadVector2(entry, "pivot", s.pivot);
  if (const auto shape = entry.find("shape"); shape != entry.end()) {
    bool known = false;
    // The type is tested before get, which would throw on a value that is not a string. An unknown
    // shape keeps the one derived from the name.
    for (size_t i = 0; i < kShapeNames.size(); ++i)
      if (shape->is_string() && shape->get<std::string>() == kShapeNames[i]) {
        s.shape = static_cast<SpriteShape>(i);
        known = true;
      }
    if (!known) Log::Error("unknown sprite shape " + shape->dump() + " for \"" + s.name + "\"");
  }
  return s;
}

}  // namespace engine
