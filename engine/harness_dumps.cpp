// What the harness dumps of the engine's own data, and the conditions on it.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio_device.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/component_registry.h"
#include "engine/harness.h"
#include "engine/harness_registry.h"
#include "engine/prefs.h"
#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"
#include "engine/world.h"

namespace engine {
namespace {

// Four decimals: enough to read a position, and the same on every machine.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }
// Rounding happens in double after widening, so a coordinate of 1.23456 is written as 1.2346.
nlohmann::json Point(Vector3 p) { return nlohmann::json::array({Rounded(p.x), Rounded(p.y), Rounded(p.z)}); }

// typeid on the reference gives the component's actual class, not Component. A registered name
// wins; a class without one comes back empty and is shown by its demangled C++ name.
std::string TypeName(const Component& c) {
  std::string text = ComponentRegistry::NameOf(typeid(c));
  if (text.empty()) text = ComponentRegistry::Demangled(typeid(c));
  return text;
}

// Returning here also skips the children, so a hidden object takes its whole subtree out of the
// dump.
void DumpObject(const GameObject& o, int depth, std::string& out) {
  if (o.hiddenFromHierarchy()) return;
  const Vector3 p = o.transform().localPosition();
  // The empty string padded to depth * 2 is the indent: a root at depth 1 gets two blanks, its
  // children four. The position is the local one, unlike the world position in CollectWorld.
  out += fmt::format("{:{}}{}{} layer={} pos=({:g},{:g},{:g})", "", depth * 2, o.name(),
                     o.activeSelf() ? "" : " (inactive)", o.layer(), p.x, p.y, p.z);
  if (!o.components().empty()) {
    out += " [";
    for (size_t i = 0; i < o.components().size(); ++i) out += (i ? ", " : "") + TypeName(*o.components()[i]);
    out += "]";
  }
  out += "\n";
  for (const auto& child : o.children()) DumpObject(*child, depth + 1, out);
}

// Interface objects (those with a rectangle) are what `dump ui` shows; the rest is the world.
void CollectWorld(const GameObject& o, const std::string& parent, nlohmann::json& out) {
  // The walk ends at an object with a rectangle, so whatever hangs below an interface object is
  // left out too, even if it has no rectangle itself.
  if (o.isDestroyed() || o.hiddenFromHierarchy() || o.GetComponent<RectTransform>()) return;
  nlohmann::json entry = {{"active", o.activeInHierarchy()}, {"activeSelf", o.activeSelf()},
                          {"position", Point(o.transform().position())}};
  for (const auto& c : o.components())
    if (const auto* figure = dynamic_cast<const SkeletonPlayer*>(c.get())) {
      // The first push_back turns the missing entry into a list, so an object without figures has
      // no "figures" field at all.
      entry["figures"].push_back(
          {{"skeleton", figure->skeletonName()}, {"animation", figure->CurrentAnimation(0)}});
    }
  if (const auto* label = o.GetComponent<WorldText>()) entry["text"] = label->text();
  // CopyName keeps siblings of one name apart: the second Coin under Board gets the key
  // "Board/Coin[2]" instead of overwriting "Board/Coin". The same form can be given to FindCopy.
  const std::string path = (parent.empty() ? "" : parent + "/") + Harness::CopyName(o);
  out[path] = std::move(entry);
  for (const auto& child : o.children()) CollectWorld(*child, path, out);
}

// The game's clock as the frames see it: a tap's frames count here, and the wall clock
// is the one `clock +S` moves.
nlohmann::json Clock() {
  // Cut to whole seconds first, because %S would print a fraction for a finer time point.
  const auto wall = std::chrono::floor<std::chrono::seconds>(WallClock::UtcNow());
  return {{"time", Rounded(Time::time())},
          {"unscaledTime", Rounded(Time::unscaledTime())},
          {"frameCount", Time::frameCount()},
          {"timeScale", Rounded(Time::timeScale())},
          {"deltaTime", Rounded(Time::deltaTime())},
          {"wall", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", wall)}};
}

// GetComponentsInChildren already covers the whole subtree, so this is called once for each root
// and does not recurse.
void CollectCameras(const GameObject& o, nlohmann::json& out) {
  if (o.isDestroyed()) return;
  for (const Camera* camera : o.GetComponentsInChildren<Camera>(true))
    out[camera->gameObject().Path()] = {{"position", Point(camera->transform().position())},
                                        {"size", Rounded(camera->orthographicSize())},
                                        {"main", camera == Camera::MainCamera()},
                                        {"enabled", camera->isActiveAndEnabled()}};
}

// With a device other than the silent one the cast gives null and the dump is an empty list, not
// an error.
nlohmann::json Sounds() {
  nlohmann::json played = nlohmann::json::array();
  const auto* device = dynamic_cast<const NullAudioDevice*>(&AudioDevice::Current());
  if (!device) return played;
  for (const AudioEvent& e : device->events())
    if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot)
      played.push_back({{"clip", e.clip}, {"loop", e.loop}, {"time", Rounded(e.time)}});
  return played;
}

// object PATH active | inactive | exists | gone | plays ANIMATION
std::optional<bool> ObjectCondition(const std::vector<std::string>& words, std::string& note) {
  using harness_detail::Join;
  // A path may hold blanks and so span several words, which is why the state is read from the end:
  // "object Main Door plays open" has the path "Main Door". Testing for "plays" first also lets an
  // animation be called "active" or "gone".
  const bool plays = words.size() >= 3 && words[words.size() - 2] == "plays";
  if (words.size() < 2 || (!plays && words.back() != "active" && words.back() != "inactive" &&
                           words.back() != "exists" && words.back() != "gone"))
    return note = "expects 'object PATH active|inactive|exists|gone|plays ANIMATION'", std::nullopt;
  const std::string path = Join(words, 0, words.size() - (plays ? 2 : 1));
  // Inactive objects must be found as well, or "inactive" could not hold.
  const GameObject* object = Harness::FindCopy(path, true);
  const std::string& state = words.back();
  // A missing object satisfies "gone" only; "inactive" is false for it. An animation named "gone"
  // is kept out by the check on plays.
  if (!object) {
    note = path + " is not there";
    return !plays && state == "gone";
  }
  const bool shown = object->activeInHierarchy();
  if (plays) {
    const auto* figure = object->GetComponent<SkeletonPlayer>();
    // False rather than no value: the condition is well formed, and a wait goes on in case a
    // figure appears.
    if (!figure) return note = path + " has no figure", false;
    note = path + " plays " + (figure->CurrentAnimation(0).empty() ? "nothing" : figure->CurrentAnimation(0));
    return figure->CurrentAnimation(0) == state;
  }
  note = path + (shown ? " is active" : " is inactive");
  if (state == "active") return shown;
  if (state == "inactive") return !shown;
  // Only "exists" and "gone" are left here, and the object was found.
  return state == "exists";
}

}  // namespace

std::string Harness::DumpScene() {
  std::string out = "scene " + World::ActiveSceneName() + "\n";
  for (const auto& root : World::Roots()) DumpObject(*root, 1, out);
  return out;
}

std::string Harness::DumpPrefs() {
  std::string out;
  for (const auto& e : Prefs::All()) out += e.key + " (" + e.type + ") = " + e.value + "\n";
  return out;
}

// Starting from an object rather than null makes a world without entries dump as {}.
nlohmann::json Harness::DumpWorld() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& root : World::Roots()) CollectWorld(*root, "", out);
  return out;
}

nlohmann::json Harness::DumpCameras() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& root : World::Roots()) CollectCameras(*root, out);
  return out;
}

namespace harness_detail {

// Works on the registry passed in, because Get() calls this while still building its own.
void AddEngineDumpsAndConditions(Registry& r) {
  r.dumps["world"] = {Harness::DumpWorld, nullptr};
  r.dumps["cameras"] = {Harness::DumpCameras, nullptr};
  // What the silent audio device (headless, screenshots) was asked to play.
  r.dumps["sounds"] = {Sounds, nullptr};
  r.dumps["clock"] = {Clock, nullptr};
  r.conditions["object"] = ObjectCondition;
  r.conditions["scene"] = [](const std::vector<std::string>& words, std::string& note) -> std::optional<bool> {
    // No value marks a malformed condition. A scene name with blanks has to be quoted in the
    // script to arrive as one word.
    if (words.size() != 1) return note = "expects 'scene NAME'", std::nullopt;
    note = "the scene is " + World::ActiveSceneName();
    return World::ActiveSceneName() == words[0];
  };
}

}  // namespace harness_detail
}  // namespace engine
