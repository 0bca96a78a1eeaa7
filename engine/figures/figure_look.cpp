#include "engine/figures/figure_look.h"

#include <nlohmann/json.hpp>

#include "engine/figures/body.h"
#include "engine/log.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {

Color Tint(const nlohmann::json& entry, const nlohmann::json& colors, Color fallback, const std::string& where) {
  const auto tint = entry.find("tint");
  if (tint == entry.end()) return fallback;
  if (tint->is_string() && !tint->get<std::string>().starts_with("#")) {
    const std::string name = tint->get<std::string>();
    if (colors.is_object() && colors.contains(name)) return ui_json::ReadColor(colors, name.c_str(), fallback);
    Log::Error(where + " is tinted \"" + name + "\", which is not one of the figure's colours");
    return fallback;
  }
  return ui_json::ReadColor(entry, "tint", fallback);
}

PartLook ReadLook(const nlohmann::json& entry, const nlohmann::json& colors, PartLook base, const std::string& where) {
  if (entry.contains("sprite")) base.sprite = Sprites::Find(ui_json::ReadString(entry, "sprite", ""));
  base.pivot = ui_json::ReadVector2(entry, "pivot", base.pivot);
  base.tint = Tint(entry, colors, base.tint, where);
  return base;
}

}  // namespace

const PartLook* FigurePart::In(std::string_view view) const {
  const auto it = views.find(view);
  const PartLook& chosen = it == views.end() ? look : it->second;
  return chosen.sprite ? &chosen : nullptr;
}

std::unique_ptr<FigureLook> FigureLook::FromJson(const nlohmann::json& skeleton, const std::string& where) {
  if (!skeleton.is_object() || !skeleton.contains("body")) return nullptr;
  auto look = std::make_unique<FigureLook>();
  look->body = Body::Load(ui_json::ReadString(skeleton, "body", ""));
  if (!look->body) {
    Log::Error(where + ": its body cannot be loaded, so it is not drawn");
    return nullptr;
  }
  const nlohmann::json colors = skeleton.value("colors", nlohmann::json::object());
  const auto parts = skeleton.find("parts");
  if (parts == skeleton.end() || !parts->is_object()) {
    Log::Error(where + " has a body but no \"parts\"");
    return look;
  }
  for (const auto& [name, entry] : parts->items()) {
    const std::string at = where + ", part \"" + name + "\"";
    if (!entry.is_object()) {
      Log::Error(at + " must be an object");
      continue;
    }
    FigurePart part;
    part.bone = look->body->BoneIndex(ui_json::ReadString(entry, "bone", ""));
    if (part.bone < 0) {
      Log::Error(at + " hangs on \"" + ui_json::ReadString(entry, "bone", "") + "\", which is not a bone of " +
                 look->body->path());
      continue;
    }
    part.look = ReadLook(entry, colors, {}, at);
    for (const auto& [view, replacement] : entry.items())
      if (replacement.is_object()) part.views.emplace(view, ReadLook(replacement, colors, part.look, at + " (" + view + ")"));
    look->parts.emplace(name, std::move(part));
  }
  return look;
}

}  // namespace engine
