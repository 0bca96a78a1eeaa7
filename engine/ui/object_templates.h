#pragma once
// Objects built from template files that can be copied later: a list row cloned from
// the row template of a panel, a HUD widget from its template. Each object built here
// remembers the template node it came from; a copy is built from that node with the
// original's current name, activation, transform and rectangle, as the original stands.
// State that components took on since (a text written, a sprite set) is not copied:
// templates are kept as the file made them, hidden, and filled after copying.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

class GameObject;

class ObjectTemplates {
 public:
  // As World::Instantiate / InstantiateResource, remembering every object's node.
  static GameObject* Instantiate(const nlohmann::json& objectTemplate, GameObject* parent = nullptr);
  static GameObject* InstantiateResource(std::string_view path, GameObject* parent = nullptr);

  // A copy of `original` under `parent`; null (with an error logged) when the original
  // was not built from a template.
  static GameObject* Clone(const GameObject& original, GameObject* parent);
  static bool IsCloneable(const GameObject& original);
};

}  // namespace engine
