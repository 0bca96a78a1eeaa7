
/*
 * Reads one component's fields out of its JSON and checks their shape. The typed readers get their
 * value through Take, which also records the key for ReportUnread, and send complaints through
 * Error to the build. Asset names and object paths are only queued there, since their targets may
 * not exist yet.
 */
#include "engine/component_registry.h"
#include "engine/json_values.h"
#include "engine/object_build.h"
#include "engine/params.h"

namespace engine {

const nlohmann::json* Params::Take(std::string_view key) const {
  const auto it = node_.params.find(key);
  if (it == node_.params.end()) return nullptr;
  // Marked before the value is checked, so a value of the wrong kind is reported once and not
  // again as an unknown key. An absent key is not recorded.
  read_.emplace(key);
  return &*it;
}

void Params::Error(std::string_view key, std::string_view what) const { build_.AddProblem(node_, owner_, key, what); }

void Params::ReportUnread() const {
  for (const auto& [key, value] : node_.params.items())
    if (!read_.contains(key)) Error(key, "unknown key");
}

Vector2 Params::vector2(std::string_view key, Vector2 fallback) const {
  // Left unset until numbers returns true, so it is read only in that case.
  float v[2];
  return numbers(key, v) ? Vector2{v[0], v[1]} : fallback;
}

Vector3 Params::vector3(std::string_view key, Vector3 fallback) const {
  float v[3];
  return numbers(key, v) ? Vector3{v[0], v[1], v[2]} : fallback;
}

bool Params::numbers(std::string_view key, std::span<float> out) const {
  const nlohmann::json* v = Take(key);
  if (!v) return false;
  if (json_values::ReadNumbers(*v, out)) return true;
  Error(key, "must be " + std::to_string(out.size()) + " numbers, not " + v->dump());
  return false;
}

Color Params::color(std::string_view key, Color fallback) const {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  Color c;
  if (json_values::ReadColor(*v, c)) return c;
  Error(key, "must be a colour ([r, g, b, a] or \"#RRGGBBAA\"), not " + v->dump());
  return fallback;
}

std::string Params::name(std::string_view key, std::string_view kind, std::string fallback) const {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    Error(key, "must be the name of a " + std::string(kind) + ", not " + v->dump());
    return fallback;
  }
  std::string text = v->get<std::string>();
  if (!text.empty()) build_.AddName(node_, owner_, std::string(key), std::string(kind), text);
  return text;
}

// A null or empty path queues nothing and leaves the slot as it was. The bind made by Binder holds
// the slot's address, so the component and any list of slots must stay in place until
// ObjectBuild::Finish has run.
void Params::Refer(const std::string& key, const nlohmann::json& path, Bind bind) const {
  if (path.is_null() || (path.is_string() && path.get<std::string>().empty())) return;
  if (!path.is_string()) {
    Error(key, "must be an object path, not " + path.dump());
    return;
  }
  build_.AddReference({owner_.handle(), &node_, key, path.get<std::string>(), std::move(bind)});
}

std::string Params::TypeLabel(const std::type_info& type) {
  std::string name = ComponentRegistry::NameOf(type);
  // A type that was not registered has no file name, so messages fall back to its C++ name.
  return name.empty() ? ComponentRegistry::Demangled(type) : name;
}

}  // namespace engine
