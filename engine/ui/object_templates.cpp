/*
 * Builds objects from JSON templates and keeps a registry from each object to the node that
 * described it, so that it can be copied. Build instantiates a document, then Remember walks the
 * new objects and the document side by side to record the pairs. Clone looks up the original's
 * node, refreshes it with the object's present state and sends it through Build again, which makes
 * the copy cloneable too.
 */
#include "engine/ui/object_templates.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Source {
  // Weak, so the registry does not keep objects alive; an expired one marks an entry whose address
  // no longer means that object.
  std::weak_ptr<GameObject> object;
  std::shared_ptr<const nlohmann::json> document;  // keeps `node` alive
  const nlohmann::json* node = nullptr;
};

struct Registry {
  std::unordered_map<const GameObject*, Source> sources;
  size_t sweepAt = 256;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// Forgets the objects that are gone once the table has doubled since the last sweep.
void Sweep() {
  // Freshly swept with 300 entries left, the next sweep waits for 600; with 40 left it waits for
  // 256. This spreads the cost of scanning the whole table.
  Registry& r = R();
  if (r.sources.size() < r.sweepAt) return;
  std::erase_if(r.sources, [](const auto& entry) { return entry.second.object.expired(); });
  r.sweepAt = std::max<size_t>(256, r.sources.size() * 2);
}

void Remember(GameObject& object, const nlohmann::json& node, const std::shared_ptr<const nlohmann::json>& document) {
  // Assignment replaces an entry left by a dead object that had the same address.
  R().sources[&object] = {object.weak_from_this(), document, &node};
  const auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return;
  // Children are paired by position, so the shorter of the two lists sets the limit.
  const size_t count = std::min(children->size(), object.children().size());
  for (size_t i = 0; i < count; ++i) {
    GameObject& child = *object.children()[i];
    // The name guards against a shifted pairing. On a mismatch that child and everything below it
    // stay unrecorded and cannot be cloned themselves.
    if ((*children)[i].value("name", "GameObject") == child.name()) Remember(child, (*children)[i], document);
  }
}

GameObject* Build(const std::shared_ptr<const nlohmann::json>& document, GameObject* parent) {
  GameObject* object = World::Instantiate(*document, parent);
  if (object) {
    Sweep();
    Remember(*object, *document, document);
  }
  return object;
}

nlohmann::json Array2(Vector2 v) { return nlohmann::json::array({v.x, v.y}); }
nlohmann::json Array3(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// The node with the original's present name, activation, transform and rectangle.
nlohmann::json AsItStands(const GameObject& original, const nlohmann::json& node) {
  // Only this top object is refreshed; the nodes under "children" are copied as the template has
  // them.
  nlohmann::json copy = node;
  copy["name"] = original.name();
  copy["active"] = original.activeSelf();
  copy["layer"] = original.layer();
  const Transform& t = original.transform();
  copy["position"] = Array3(t.localPosition());
  copy["rotation"] = Array3(t.localEulerAngles());
  copy["scale"] = Array3(t.localScale());
  if (const auto* rt = original.GetComponent<RectTransform>()) {
    nlohmann::json rect = {{"type", "RectTransform"},
                           {"anchorMin", Array2(rt->anchorMin())},
                           {"anchorMax", Array2(rt->anchorMax())},
                           {"pivot", Array2(rt->pivot())},
                           {"sizeDelta", Array2(rt->sizeDelta())},
                           {"anchoredPosition", Array2(rt->anchoredPosition())}};
    // Indexing creates a null entry when the node lists no components, which the next line turns
    // into an array.
    auto& components = copy["components"];
    if (!components.is_array()) components = nlohmann::json::array();
    bool replaced = false;
    for (auto& c : components)
      if (c.is_object() && c.value("type", "") == "RectTransform") {
        c = rect;
        replaced = true;
        break;
      }
    // A template without a rectangle gets it at the front of its component list.
    if (!replaced) components.insert(components.begin(), rect);
  }
  return copy;
}

}  // namespace

GameObject* ObjectTemplates::Instantiate(const nlohmann::json& objectTemplate, GameObject* parent) {
  // The registry keeps pointers into the document, so it needs its own shared copy that outlives
  // the caller's JSON.
  return Build(std::make_shared<const nlohmann::json>(objectTemplate), parent);
}

GameObject* ObjectTemplates::InstantiateResource(std::string_view path, GameObject* parent) {
  const nlohmann::json* file = Resources::LoadJson(path);
  if (!file) {
    Log::Error("no object template \"" + std::string(path) + "\"");
    return nullptr;
  }
  return Instantiate(*file, parent);
}

bool ObjectTemplates::IsCloneable(const GameObject& original) {
  // Finding the address is not enough, since it may belong to an object that is gone.
  const auto it = R().sources.find(&original);
  return it != R().sources.end() && !it->second.object.expired();
}

GameObject* ObjectTemplates::Clone(const GameObject& original, GameObject* parent) {
  if (!IsCloneable(original)) {
    Log::Error("\"" + original.Path() + "\" was not built from a template and cannot be copied");
    return nullptr;
  }
  const Source& source = R().sources.at(&original);
  // The refreshed node becomes a document of its own, so later changes to the original do not
  // reach the copy's template.
  return Build(std::make_shared<const nlohmann::json>(AsItStands(original, *source.node)), parent);
}

}  // namespace engine
