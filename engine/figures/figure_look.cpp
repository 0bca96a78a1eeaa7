/*
 * Builds a FigureLook from a figure's skeleton JSON by layering fields over inherited looks.
 * FromJson resolves the body first, since a part's bone name becomes an index only through it;
 * each part then goes through ReadPart, which reads the part's own look, its view entries and its
 * attachments in that order. A fault in one part or attachment is logged and costs that entry
 * alone. PartLooks::In later picks from the finished layers by view.
 */
#include "engine/figures/figure_look.h"

#include <nlohmann/json.hpp>

#include "engine/figures/body.h"
#include "engine/log.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {

// A string without a leading "#" is looked up among the figure's colours; any other tint is read
// as a colour in its own right. A missing tint or an unknown name keeps the inherited colour.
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

// The base comes by value, so fields the entry lacks keep what was inherited and the caller's look
// stays as it was.
PartLook ReadLook(const nlohmann::json& entry, const nlohmann::json& colors, PartLook base, const std::string& where) {
  if (entry.contains("sprite")) base.sprite = Sprites::Find(ui_json::ReadString(entry, "sprite", ""));
  base.pivot = ui_json::ReadVector2(entry, "pivot", base.pivot);
  base.tint = Tint(entry, colors, base.tint, where);
  return base;
}

// The entries of `entry` that name a view replace fields of `looks` there.
void ReadViews(const nlohmann::json& entry, const nlohmann::json& colors, PartLooks& looks, const std::string& where) {
  for (const auto& [view, replacement] : entry.items()) {
    // Every object-valued field except "attachments" counts as a view, so texts and lists such as
    // the bone and the pivot are passed over.
    if (view == "attachments" || !replacement.is_object()) continue;
    const auto known = looks.views.find(view);
    // A view replaced before is built upon, not restarted, which lets ReadPart call this twice on
    // the same looks.
    const PartLook& base = known == looks.views.end() ? looks.look : known->second;
    looks.views.insert_or_assign(view, ReadLook(replacement, colors, base, where + " (" + view + ")"));
  }
}

FigurePart ReadPart(int bone, const std::string& name, const nlohmann::json& entry, const nlohmann::json& colors,
                    const std::string& where) {
  PartLooks own{ReadLook(entry, colors, {}, where), {}};
  ReadViews(entry, colors, own, where);
  FigurePart part{bone, {{name, own}}};
  const nlohmann::json attachments = entry.value("attachments", nlohmann::json::object());
  if (!attachments.is_object()) {
    Log::Error(where + ": \"attachments\" must be an object");
    return part;
  }
  for (const auto& [attachment, fields] : attachments.items()) {
    const std::string at = where + ", attachment \"" + attachment + "\"";
    if (!fields.is_object()) {
      Log::Error(at + " must be an object");
      continue;
    }
    if (attachment == name) {
      Log::Error(at + " has the part's own name, which stands for its own look");
      continue;
    }
    PartLooks worn{ReadLook(fields, colors, own.look, at), {}};
    // The part's views go on before the attachment's. With a part's back pivot of [5, 5] and an
    // attachment pivot of [20, 12], the back still uses [5, 5] unless the attachment has a back
    // pivot too.
    ReadViews(entry, colors, worn, at);
    ReadViews(fields, colors, worn, at);
    part.attachments.emplace(attachment, std::move(worn));
  }
  return part;
}

}  // namespace

// A view entry without a sprite gives null and does not fall back to the general look.
const PartLook* PartLooks::In(std::string_view view) const {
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
    const int bone = look->body->BoneIndex(ui_json::ReadString(entry, "bone", ""));
    if (bone < 0) {
      Log::Error(at + " hangs on \"" + ui_json::ReadString(entry, "bone", "") + "\", which is not a bone of " +
                 look->body->path());
      continue;
    }
    look->parts.emplace(name, ReadPart(bone, name, entry, colors, at));
  }
  return look;
}

}  // namespace engine
