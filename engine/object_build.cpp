/*
 * Turns node trees into live objects and back. Build works down a tree, while the Params given to
 * each component queue references and asset names in this object's lists. Finish works those lists
 * off once the tree stands, so a reference may point to an object built after its holder. Wrong
 * input is noted in problems_ and the build goes on, so one run can report several mistakes.
 * NodeAsItStands goes the other way, from an object to a node.
 */
#include "engine/object_build.h"

#include <fmt/format.h>

#include <map>

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/world.h"

namespace engine {
namespace {

// The field a list entry belongs to: "slots[2]" gives "slots". A key without a bracket comes back
// whole, as substr takes npos to mean the end.
std::string_view BaseKey(std::string_view key) { return key.substr(0, key.find('[')); }

}  // namespace

std::shared_ptr<GameObject> ObjectBuild::Build(std::shared_ptr<const ObjectNode> node, GameObject* parent) {
  auto object = std::make_shared<GameObject>(node->name);
  object->building_ = true;
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
    object->TakeLastPlace();
    World::TreeChanged();
  }
  object->activeSelf_ = node->active;
  object->layer_ = node->layer;
  Transform& t = object->transform();
  t.setLocalPosition(node->position);
  t.setLocalEulerAngles(node->rotation);
  t.setLocalScale(node->scale);
  // Queued references and names point into this node's components without owning them; the node
  // also serves NodeAsItStands later.
  object->source_ = node;
  built_.push_back(object);
  for (const ComponentNode& c : node->components) {
    std::shared_ptr<Component> component = ComponentRegistry::Create(c.type);
    if (!component) {
      problems_.push_back(fmt::format("{}: {}: unknown component type \"{}\"", c.origin.fileName(), object->Path(), c.type));
      continue;
    }
    Params params(c, *object, *this);
    // Every component can start disabled.
    component->enabled_ = params.value("enabled", true);
    object->Attach(std::move(component), &params);
    // Has to follow Attach, which is handed the Params: a key not read by then is reported as
    // unknown.
    params.ReportUnread();
  }
  // The child pointer shares ownership of the whole tree, so a child's source_ keeps valid even
  // when the other holders of the root node let go.
  for (const ObjectNode& child : node->children) Build(std::shared_ptr<const ObjectNode>(node, &child), object.get());
  return object;
}

void ObjectBuild::AddProblem(const ComponentNode& node, const GameObject& object, std::string_view key,
                             std::string_view what) {
  problems_.push_back(fmt::format("{}: {}: {} \"{}\": {}", node.OriginOf(BaseKey(key)).fileName(), object.Path(),
                                  node.type, key, what));
}

void ObjectBuild::AddName(const ComponentNode& node, const GameObject& object, std::string key, std::string kind,
                          std::string name) {
  if (mode_ == Mode::Check)
    names_.push_back({const_cast<GameObject&>(object).handle(), &node, std::move(key), std::move(kind), std::move(name)});
}

GameObject* ObjectBuild::FindRoot(std::string_view name) const {
  // built_ holds children too, hence the parent test. Among roots of the same name the first one
  // wins.
  for (const auto& object : built_)
    if (!object->parent() && object->name() == name) return object.get();
  for (GameObject* root : sceneRoots_)
    if (root->name() == name && !root->isDestroyed()) return root;
  return nullptr;
}

// Walks from the holder one path part at a time. With the holder at World/Panel/Button and
// levelsToTop 3, "/World/Icon" steps up to Panel, World and the scene itself, then finds World
// among the roots and Icon below it. On failure the result is null and why holds the reason.
GameObject* ObjectBuild::Resolve(const Reference& r, std::string& why) const {
  GameObject* at = r.holder.get();
  bool atTop = false;  // above the root objects: the scene itself
  auto up = [&] {
    if (atTop) return false;
    at = at->parent();
    atTop = at == nullptr;
    return true;
  };
  std::string_view path = r.path;
  if (path.starts_with('/')) {
    for (int i = 0; i < r.node->OriginOf(BaseKey(r.key)).levelsToTop; ++i)
      if (!up()) return why = "goes above the top of its file", nullptr;
    path.remove_prefix(1);
  }
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part == ".") continue;
    if (part == "..") {
      if (!up()) return why = "goes above the scene", nullptr;
      continue;
    }
    // An empty part, as in "A//B", finds nothing, but a trailing slash is harmless: "A/" leaves an
    // empty path and the loop ends at A.
    GameObject* next = part.empty() ? nullptr : atTop ? FindRoot(part) : at->Find(part);
    if (!next) return why = "finds no object", nullptr;
    at = next;
    atTop = false;
  }
  if (atTop) return why = "names the scene, not an object", nullptr;
  return at;
}

bool ObjectBuild::Finish() {
  for (const Reference& r : references_) {
    // The holder may have been destroyed since the build; its slot is then not touched.
    if (!r.holder) continue;
    std::string why;
    GameObject* target = Resolve(r, why);
    // bind fills the slot and returns an empty text, or says what the target lacks.
    if (target) why = r.bind(*target);
    if (!why.empty()) AddProblem(*r.node, *r.holder, r.key, fmt::format("\"{}\" {}", r.path, why));
  }
  references_.clear();
  for (const NameUse& use : names_) {
    std::string why;
    if (use.object && !AssetCheck::NameExists(use.kind, use.name, why))
      AddProblem(*use.node, *use.object, use.key,
                 fmt::format("\"{}\": no such {}{}", use.name, use.kind, why.empty() ? "" : " (" + why + ")"));
  }
  names_.clear();
  for (const auto& object : built_) object->building_ = false;
  // problems_ is not cleared, so mistakes noted by Build fail the result too.
  return problems_.empty();
}

std::optional<ObjectNode> ObjectBuild::NodeAsItStands(const GameObject& object) {
  ObjectNode node;
  const ObjectNode* source = object.source_.get();
  if (source) node.origin = source->origin;
  node.name = object.name();
  node.active = object.activeSelf();
  node.layer = object.layer();
  node.position = object.transform().localPosition();
  node.rotation = object.transform().localEulerAngles();
  node.scale = object.transform().localScale();
  std::map<std::string, size_t> seen;  // how many components of each type were matched
  for (const auto& c : object.components()) {
    if (c->destroyed_) continue;
    const std::string type = ComponentRegistry::NameOf(typeid(*c));
    if (type.empty()) {
      problems_.push_back(fmt::format("{}: cannot be copied: its {} is of a type no file can name", object.Path(),
                                      ComponentRegistry::Demangled(typeid(*c))));
      return std::nullopt;
    }
    // The n-th component of a type takes the fields of the n-th of that type in the file.
    ComponentNode copy{type, nlohmann::json::object(), {}, node.origin};
    if (source) {
      // For the second component of a type, skip starts at 1: the first entry of that type lowers
      // it to 0 and the second is taken. Entries of other types do not count, as the type is
      // compared first. Without a match the copy starts with no fields.
      size_t skip = seen[type]++;
      for (const ComponentNode& written : source->components)
        if (written.type == type && skip-- == 0) {
          copy = written;
          break;
        }
    }
    c->WriteCopyFields(copy.params);
    if (!c->enabled()) copy.params["enabled"] = false;
    node.components.push_back(std::move(copy));
  }
  for (const auto& child : object.children()) {
    if (child->isDestroyed()) continue;
    auto copy = NodeAsItStands(*child);
    // One component that cannot be named, however deep, gives up the whole copy.
    if (!copy) return std::nullopt;
    node.children.push_back(std::move(*copy));
  }
  return node;
}

}  // namespace engine
