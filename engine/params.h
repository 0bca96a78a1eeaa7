#pragma once
// The one reader of component fields in scene and template files. A component's
// Configure reads its fields through it; every read marks its key as known, so a key no
// read asked for (a misspelling, a field the type does not have) is reported afterwards.
// A value of the wrong kind is reported and the fallback kept. Every report names the
// file that wrote the key, the object's path and the key.
//
// References to other objects are paths: "A/B" below the holding object, "." for the
// object itself, "../" steps up, and "/A/B" starts from the top of the file that wrote
// the key (a template's root object, or a scene's list of root objects). They are
// resolved once the whole file is built, before any Awake; one that finds nothing is an
// error. Names of assets (sprites, figures, clips) are noted for the asset check.
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene_node.h"

namespace engine {

class ObjectBuild;

class Params {
 public:
  Params(const ComponentNode& node, GameObject& owner, ObjectBuild& build) : node_(node), owner_(owner), build_(build) {}
  Params(const Params&) = delete;
  Params& operator=(const Params&) = delete;

  bool contains(std::string_view key) const { return Take(key) != nullptr; }

  // bool, whole numbers (in range), floating point and text.
  template <class T>
  T value(std::string_view key, T fallback) const {
    const nlohmann::json* v = Take(key);
    if (!v) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
      if (v->is_boolean()) return v->get<bool>();
      Error(key, "must be true or false, not " + v->dump());
    } else if constexpr (std::is_integral_v<T>) {
      if (v->is_number_integer() && InRange<T>(*v)) return v->get<T>();
      Error(key, "must be a whole number that fits, not " + v->dump());
    } else if constexpr (std::is_floating_point_v<T>) {
      if (v->is_number()) return v->get<T>();
      Error(key, "must be a number, not " + v->dump());
    } else {
      static_assert(std::is_same_v<T, std::string>, "fields are bools, numbers or texts");
      if (v->is_string()) return v->get<std::string>();
      Error(key, "must be a text, not " + v->dump());
    }
    return fallback;
  }
  std::string value(std::string_view key, const char* fallback) const { return value<std::string>(key, fallback); }

  Vector2 vector2(std::string_view key, Vector2 fallback) const;
  Vector3 vector3(std::string_view key, Vector3 fallback) const;
  // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  Color color(std::string_view key, Color fallback) const;
  // Exactly out.size() numbers into out; false (out untouched) when absent or wrong.
  bool numbers(std::string_view key, std::span<float> out) const;

  template <class E>
  E enumeration(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> names) const {
    const nlohmann::json* v = Take(key);
    if (!v) return fallback;
    std::string known;
    for (const auto& [name, value] : names) {
      if (v->is_string() && v->template get<std::string>() == name) return value;
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Error(key, "must be one of " + known + ", not " + v->dump());
    return fallback;
  }

  // The name of an asset of some kind ("sprite", "figure", "clip", "texture"), which the
  // asset check looks up; empty stands for none.
  std::string name(std::string_view key, std::string_view kind, std::string fallback = {}) const;

  // A reference to an object, or to the first component of type T on it.
  template <class T>
  void reference(std::string_view key, Handle<T>& slot) const {
    const nlohmann::json* v = Take(key);
    if (v) Refer(std::string(key), *v, Binder(slot));
  }
  // A list of references; null entries stay empty.
  template <class T>
  void references(std::string_view key, std::vector<Handle<T>>& slots) const {
    const nlohmann::json* v = Take(key);
    if (!v) return;
    if (!v->is_array()) {
      Error(key, "must be a list of object paths, not " + v->dump());
      return;
    }
    slots.assign(v->size(), Handle<T>{});
    for (size_t i = 0; i < v->size(); ++i) Refer(std::string(key) + "[" + std::to_string(i) + "]", (*v)[i], Binder(slots[i]));
  }

  // The value as written, for a field with a shape of its own (a list of keys, a
  // material) that the component reads itself, reporting what is wrong through Error.
  const nlohmann::json* raw(std::string_view key) const { return Take(key); }

  // A value the component finds wrong, reported as the reader reports its own.
  void Error(std::string_view key, std::string_view what) const;

  // Keys in the file that no read asked for; called by the builder after Configure.
  void ReportUnread() const;

 private:
  // Binds a found object into a slot; the text says what the object lacks when it cannot.
  using Bind = std::function<std::string(GameObject&)>;

  template <class T>
  static bool InRange(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<T>::max());
    const long long n = v.get<long long>();
    return n >= static_cast<long long>(std::numeric_limits<T>::min()) &&
           (n < 0 || static_cast<unsigned long long>(n) <= static_cast<unsigned long long>(std::numeric_limits<T>::max()));
  }

  template <class T>
  static Bind Binder(Handle<T>& slot) {
    return [&slot](GameObject& target) -> std::string {
      if constexpr (std::is_same_v<T, GameObject>) {
        slot = target.handle();
        return {};
      } else {
        T* component = target.GetComponent<T>();
        if (!component) return "has no " + TypeLabel(typeid(T));
        slot = component->template handle<T>();
        return {};
      }
    };
  }
  static std::string TypeLabel(const std::type_info& type);

  const nlohmann::json* Take(std::string_view key) const;
  void Refer(const std::string& key, const nlohmann::json& path, Bind bind) const;

  const ComponentNode& node_;
  GameObject& owner_;
  ObjectBuild& build_;
  mutable std::set<std::string, std::less<>> read_;
};

}  // namespace engine
