/*
 * Builds a Body, its bones, views and animations, from JSON and keeps each one for later callers.
 * Load looks in the cache and hands new files to FromJson, which reads bones and views first
 * because ReadAnimation checks names against them. Small mistakes are logged and the entry left
 * out; a body comes back null only when its JSON is missing, is not an object or yields no bones.
 */
#include "engine/figures/body.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/ui_json.h"

namespace engine {
namespace {

// A missing key is normal and gives an empty set. Names are not checked against the parts in the
// views.
std::set<std::string, std::less<>> Names(const nlohmann::json& json, const char* key, const std::string& where) {
  std::set<std::string, std::less<>> out;
  const auto list = json.find(key);
  if (list == json.end()) return out;
  if (!list->is_array()) {
    Log::Error(where + ": \"" + key + "\" must be a list of part names");
    return out;
  }
  for (const auto& name : *list)
    if (name.is_string()) out.insert(name.get<std::string>());
    else Log::Error(where + ": \"" + key + "\" holds " + name.dump() + ", not a part name");
  return out;
}

// Returns the first match, so a second bone of the same name cannot be reached by name.
int IndexOf(const std::vector<Bone>& bones, std::string_view name) {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

// Parents are looked up among the bones read so far, so a parent's index is always lower than its
// child's. For hip, spine on hip and head on spine, spine gets parent 0 and head gets parent 1.
std::vector<Bone> ReadBones(const nlohmann::json& list, const std::string& where) {
  std::vector<Bone> bones;
  if (!list.is_array()) {
    Log::Error(where + ": \"bones\" must be a list");
    return bones;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      Log::Error(where + ": a bone needs a \"name\": " + entry.dump());
      continue;
    }
    Bone bone;
    bone.name = entry["name"].get<std::string>();
    if (entry.contains("parent")) {
      const std::string parent = entry["parent"].is_string() ? entry["parent"].get<std::string>() : "";
      bone.parent = IndexOf(bones, parent);
      if (bone.parent < 0) {
        Log::Error(where + ": bone \"" + bone.name + "\" hangs from \"" + parent + "\", which is not a bone listed before it");
        // Leaving the bone out means that bones hanging from it are not found either and are left
        // out in turn.
        continue;
      }
    }
    bone.at = ui_json::ReadVector2(entry, "at", bone.at);
    bone.rotation = entry.value("rotation", 0.0f);
    // A single number scales both axes, so 0.5 means {0.5, 0.5}; otherwise a vector is read, with
    // the bone's default to fall back on.
    if (const auto scale = entry.find("scale"); scale != entry.end() && scale->is_number())
      bone.scale = {scale->get<float>(), scale->get<float>()};
    else
      bone.scale = ui_json::ReadVector2(entry, "scale", bone.scale);
    bones.push_back(std::move(bone));
  }
  return bones;
}

// Only JSON that is not an object gives nullopt; other mistakes are logged and the rest of the
// animation is kept.
std::optional<BodyAnimation> ReadAnimation(const Body& body, const nlohmann::json& json, const std::string& where) {
  if (!json.is_object()) {
    Log::Error(where + " must be an object");
    return std::nullopt;
  }
  BodyAnimation animation;
  animation.view = ui_json::ReadString(json, "view", animation.view);
  // An unknown view is reported, but its name stays in the animation.
  if (!animation.view.empty() && body.View(animation.view).empty())
    Log::Error(where + " shows view \"" + animation.view + "\", which the body lacks");
  if (const std::string ease = ui_json::ReadString(json, "ease", "smooth"); ease == "linear") animation.easing = Easing::Linear;
  else if (ease == "step") animation.easing = Easing::Step;
  else if (ease != "smooth") Log::Error(where + ": \"ease\" must be smooth, linear or step, not \"" + ease + "\"");
  animation.show = Names(json, "show", where);
  animation.hide = Names(json, "hide", where);
  const auto bones = json.find("bones");
  if (bones == json.end()) return animation;
  if (!bones->is_object()) {
    Log::Error(where + ": \"bones\" must map bone names to their keys");
    return animation;
  }
  for (const auto& [name, channels] : bones->items()) {
    // Motions are stored by bone index, so they fit only the body they were read against.
    const int bone = body.BoneIndex(name);
    if (bone < 0 || !channels.is_object()) {
      Log::Error(where + " moves \"" + name + "\", which is not a bone of the body");
      continue;
    }
    BoneMotion& motion = animation.bones[bone];
    for (const auto& [channel, keys] : channels.items()) {
      // Picks the member to fill, so the three channels share the parsing and error report below;
      // null marks an unknown channel name.
      std::optional<Timeline>* target = channel == "rotate" ? &motion.rotate
                                        : channel == "offset" ? &motion.offset
                                        : channel == "scale"  ? &motion.scale
                                                              : nullptr;
      if (!target) {
        Log::Error(where + ", bone \"" + name + "\": unknown channel \"" + channel + "\" (rotate, offset or scale)");
        continue;
      }
      // A rotate key carries one number, offset and scale keys two. A channel that fails to parse
      // is left empty while the bone's others still count.
      std::string error;
      *target = Timeline::FromJson(keys, channel == "rotate" ? 1 : 2, error);
      if (!*target) Log::Error(where + ", bone \"" + name + "\", " + channel + ": " + error);
    }
  }
  return animation;
}

}  // namespace

// The pointer belongs to the cache, which drops nothing while the process runs, so callers may
// keep it and must not delete it.
const Body* Body::Load(std::string_view path) {
  // Keyed by resource root as well, so a new root (a test's fixtures) is read afresh.
  static std::map<std::string, std::unique_ptr<Body>, std::less<>> cache;
  const std::string key = Resources::Root().string() + "|" + std::string(path);
  if (const auto found = cache.find(key); found != cache.end()) return found->second.get();
  std::unique_ptr<Body> body;
  if (const nlohmann::json* json = Resources::LoadJson(path)) body = FromJson(*json, path);
  else Log::Error("no body \"" + std::string(path) + "\"");
  // A failed load is stored as null too, so a missing or broken body is logged once and later
  // calls return null without reading again.
  return cache.emplace(key, std::move(body)).first->second.get();
}

std::unique_ptr<Body> Body::FromJson(const nlohmann::json& json, std::string_view path) {
  const std::string where = "body " + std::string(path);
  if (!json.is_object()) {
    Log::Error(where + " is not a JSON object");
    return nullptr;
  }
  auto body = std::make_unique<Body>();
  body->path_ = std::string(path);
  body->size_ = ui_json::ReadVector2(json, "size", body->size_);
  // A value of zero or less is reported and the default kept.
  if (const float ppu = json.value("pixelsPerUnit", body->pixelsPerUnit_); ppu > 0) body->pixelsPerUnit_ = ppu;
  else Log::Error(where + ": \"pixelsPerUnit\" must be above zero");
  if (json.contains("bones")) body->bones_ = ReadBones(json["bones"], where);
  if (body->bones_.empty()) {
    Log::Error(where + " has no bones");
    return nullptr;
  }
  if (const auto views = json.find("views"); views != json.end() && views->is_object()) {
    for (const auto& [view, parts] : views->items()) {
      // The order of the names in the file is kept. A lone name is treated as a list of one, so
      // "front": "head" equals "front": ["head"].
      auto& order = body->views_[view];
      for (const auto& part : parts.is_array() ? parts : nlohmann::json::array({parts}))
        if (part.is_string()) order.push_back(part.get<std::string>());
        else Log::Error(where + ": view \"" + view + "\" holds " + part.dump() + ", not a part name");
    }
  }
  // Having no views is reported but does not reject the body. When there are views but none is
  // called "front", one that exists becomes the resting view.
  if (body->views_.empty()) Log::Error(where + " has no views (\"views\": { \"front\": [parts...] })");
  else if (!body->views_.contains("front")) body->restingView_ = body->views_.begin()->first;
  body->hidden_ = Names(json, "hidden", where);
  // Must come after bones and views are filled in, or every name an animation uses would look
  // unknown.
  if (const auto animations = json.find("animations"); animations != json.end() && animations->is_object())
    for (const auto& [name, animation] : animations->items())
      if (auto read = ReadAnimation(*body, animation, where + ", animation \"" + name + "\""))
        body->animations_.emplace(name, std::move(*read));
  return body;
}

int Body::BoneIndex(std::string_view name) const { return IndexOf(bones_, name); }

// An unknown view gives a shared empty list, so the returned reference stays valid and callers can
// loop over it without a check.
const std::vector<std::string>& Body::View(std::string_view view) const {
  static const std::vector<std::string> kNone;
  const auto it = views_.find(view);
  return it == views_.end() ? kNone : it->second;
}

// Null for an unknown name; otherwise the pointer lives as long as the body does.
const BodyAnimation* Body::Animation(std::string_view name) const {
  const auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

}  // namespace engine
