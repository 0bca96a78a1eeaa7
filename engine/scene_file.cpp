/*
 * Builds object trees from scene and template JSON by a recursive walk. An object first expands
 * its template, then lays its own fields, children and overrides over that copy; expanding a
 * template loads its file and comes back to the same object reader. Problems are gathered as the
 * walk goes on where it can, so one read reports many, and a false result carried up makes the
 * public readers return none. Origins travel down with the walk, so that each value remembers
 * which file wrote it and how far above it that file's top stands.
 */
#include "engine/scene_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/component_registry.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace engine {

const std::string& Origin::fileName() const {
  // Static because a reference is returned and must outlive the call.
  static const std::string unknown = "(no file)";
  return file ? *file : unknown;
}

const Origin& ComponentNode::OriginOf(std::string_view key) const {
  // Fields records an origin for every key it writes, so on a node built here the fallback answers
  // for keys that no file set.
  const auto it = origins.find(key);
  return it == origins.end() ? origin : it->second;
}

namespace {

// A key outside this list is reported as a problem, so a new object field must be added here as
// well as read, and in the override list too if an instance may change it.
constexpr std::array<std::string_view, 10> kObjectKeys = {
    "name", "template", "active", "layer", "position", "rotation", "scale", "components", "children", "overrides"};
// What an override may change on an object inside an instance.
constexpr std::array<std::string_view, 8> kOverrideKeys = {"name",     "active",   "layer",      "position",
                                                           "rotation", "scale",    "components", "children"};

template <size_t N>
bool Known(const std::array<std::string_view, N>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Join(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

bool ReadVector3(const nlohmann::json& value, Vector3& out) {
  // Everything is checked before anything is written, so a bad value leaves the default or the
  // template's vector as it was.
  if (!value.is_array() || value.size() != 3) return false;
  for (const auto& v : value)
    if (!v.is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  return true;
}

// Made afresh for each read. It keeps a reference to the caller's problem list, which must outlive
// it, and the chain of templates now open.
class Expander {
 public:
  explicit Expander(SceneFile::Problems& problems) : problems_(problems) {}

  // One object written in a file at `at`, below the object at `parentPath`; `placedAs`
  // is the name an instance gives a template's root, for messages.
  bool Object(const nlohmann::json& j, const Origin& at, const std::string& parentPath, ObjectNode& out,
              const std::string& placedAs = {}) {
    if (!j.is_object()) {
      Problem(at, parentPath, "an object must be a JSON object, not " + j.dump());
      return false;
    }
    bool ok = true;
    const auto tmpl = j.find("template");
    // Read ahead of the expansion so that messages from inside the template can name the instance.
    // A name that is not a text counts as empty here and is reported by Fields.
    const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    if (tmpl != j.end()) {
      if (!tmpl->is_string()) {
        Problem(at, Join(parentPath, name), "\"template\" must be a resource path, not " + tmpl->dump());
        return false;
      }
      // A template's root may itself be an instance; when it has no name of its own, the outer
      // instance's name is passed on for messages.
      auto expanded = Template(tmpl->get<std::string>(), at, parentPath, name.empty() ? placedAs : name);
      if (!expanded) return false;
      out = std::move(*expanded);
    } else {
      out = ObjectNode{};
    }
    // Replaces the origin the template's file gave the root: the object belongs to the file that
    // placed it, while the components it brought keep their own origins.
    out.origin = at;
    if (!name.empty()) out.name = name;
    // Inside a template, paths use the name the instance goes by: a "Door" template placed as
    // "Gate" below "Room" reports as "Room/Gate".
    const std::string path = Join(parentPath, placedAs.empty() ? out.name : placedAs);
    for (const auto& [key, value] : j.items())
      if (!Known(kObjectKeys, key)) {
        Problem(at, path, "unknown key \"" + key + "\"");
        ok = false;
      }
    if (j.contains("overrides") && tmpl == j.end()) {
      Problem(at, path, "\"overrides\" needs a \"template\" to apply to");
      ok = false;
    }
    // The call stands left of "&& ok" so that it runs even after an earlier failure; the other way
    // round, the first problem would hide the later ones.
    ok = Fields(j, at, path, out, tmpl != j.end()) && ok;
    ok = Children(j, at, path, out) && ok;
    // Last, so that override paths can also reach children this object has just added.
    if (const auto overrides = j.find("overrides"); overrides != j.end() && tmpl != j.end())
      ok = Overrides(*overrides, at, path, out) && ok;
    return ok;
  }

  // A template resource's object, instanced at `at` below `parentPath` under `name` (for
  // messages; empty when the instance keeps the template's name).
  std::optional<ObjectNode> Template(const std::string& resource, const Origin& at, const std::string& parentPath,
                                     const std::string& name) {
    // Where the template is used, for messages: "Room/Gate" when a name is known,
    // "Room/(Prefabs/Door)" when only the parent is, and empty at the top.
    const std::string usedAt =
        !name.empty() ? Join(parentPath, name) : parentPath.empty() ? "" : parentPath + "/(" + resource + ")";
    // A template already open further out would expand without end. If A holds B and B holds A,
    // the stack is A, B when A comes again, and the message shows A → B → A.
    if (std::find(stack_.begin(), stack_.end(), resource) != stack_.end()) {
      std::string chain;
      for (const auto& t : stack_) chain += t + " → ";
      Problem(at, usedAt, "template \"" + resource + "\" contains itself (" + chain + resource + ")");
      return std::nullopt;
    }
    std::string error;
    // The document belongs to the resource cache; nested templates loaded during the walk add
    // entries without moving it.
    const nlohmann::json* file = Resources::LoadJson(resource, &error);
    if (!file) {
      Problem(at, usedAt, error);
      return std::nullopt;
    }
    stack_.push_back(resource);
    ObjectNode node;
    const bool ok =
        Object(*file, {std::make_shared<const std::string>(Resources::FileName(resource)), 0}, parentPath, node, name);
    // Popped before the result is looked at, so siblings may use the same template again; only
    // nesting counts as a cycle.
    stack_.pop_back();
    if (!ok) return std::nullopt;
    return node;
  }

  void Problem(const Origin& at, const std::string& path, const std::string& what) {
    std::string where = at.file ? *at.file + ": " : "";
    if (!path.empty()) where += path + ": ";
    problems_.push_back(where + what);
  }

 private:
  // The object's own fields; `merge` puts components into those of the same type the
  // object already has (from its template) instead of adding new ones.
  bool Fields(const nlohmann::json& j, const Origin& at, const std::string& path, ObjectNode& out, bool merge) {
    bool ok = true;
    auto fail = [&](const std::string& what) {
      Problem(at, path, what);
      ok = false;
    };
    // Only the type is checked here. The name itself is set by the callers, Object and Overrides,
    // which need it for their paths.
    if (const auto v = j.find("name"); v != j.end() && !v->is_string()) fail("\"name\" must be a text");
    if (const auto v = j.find("active"); v != j.end()) {
      if (v->is_boolean())
        out.active = v->get<bool>();
      else
        fail("\"active\" must be true or false");
    }
    if (const auto v = j.find("layer"); v != j.end()) {
      // Anything that is neither a text nor a whole number, such as 2.5, becomes -1 and fails the
      // range check below.
      const int layer = v->is_string() ? World::NameToLayer(v->get<std::string>())
                                       : v->is_number_integer() ? v->get<int>() : -1;
      if (layer < 0 || layer > 31)
        fail("\"layer\" must be a layer name or a number from 0 to 31, not " + v->dump());
      else
        out.layer = layer;
    }
    for (auto [key, target] : {std::pair{"position", &out.position}, {"rotation", &out.rotation}, {"scale", &out.scale}})
      if (const auto v = j.find(key); v != j.end() && !ReadVector3(*v, *target))
        fail(fmt::format("\"{}\" must be three numbers, not {}", key, v->dump()));
    const auto components = j.find("components");
    if (components == j.end()) return ok;
    if (!components->is_array()) {
      fail("\"components\" must be a list");
      return false;
    }
    for (const auto& c : *components) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        fail("a component must be an object with a \"type\", not " + c.dump());
        // A bad component is left out and the loop goes on, so that the rest of the list is still
        // checked.
        continue;
      }
      const std::string type = c["type"].get<std::string>();
      if (!ComponentRegistry::Has(type)) {
        fail("unknown component type \"" + type + "\"");
        continue;
      }
      ComponentNode* into = nullptr;
      // The first component of the type takes the values. That may be one added earlier in this
      // same list, so when merging, two new entries of one type end up as a single component.
      if (merge)
        for (auto& existing : out.components)
          if (existing.type == type) {
            into = &existing;
            break;
          }
      // The pointer is used only within this turn of the loop, since a later addition may move the
      // vector's elements.
      if (!into) into = &out.components.emplace_back(ComponentNode{type, nlohmann::json::object(), {}, at});
      for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        // A field is replaced whole: a nested object or list from the template is not merged with
        // the new one.
        into->params[key] = value;
        // The origin changes with the value, so an absolute reference written by an instance
        // starts from the instance's file, not the template's.
        into->origins[key] = at;
      }
    }
    return ok;
  }

  bool Children(const nlohmann::json& j, const Origin& at, const std::string& path, ObjectNode& out) {
    const auto children = j.find("children");
    if (children == j.end()) return true;
    if (!children->is_array()) {
      Problem(at, path, "\"children\" must be a list");
      return false;
    }
    bool ok = true;
    for (const auto& child : *children) {
      ObjectNode node;
      // Each step down puts the file's top one step further away: a scene's root object has 1, its
      // child 2.
      ok = Object(child, {at.file, at.levelsToTop + 1}, path, node) && ok;
      // Added after the children the template gave, never in place of them. A failed child is
      // added too, but the failure carried up withholds the whole tree.
      out.children.push_back(std::move(node));
    }
    return ok;
  }

  // Child indices along a path of names ("Door/Lamp") below `from`; none if any is missing.
  static std::optional<std::vector<size_t>> Locate(const ObjectNode& from, std::string_view path) {
    std::vector<size_t> steps;
    const ObjectNode* at = &from;
    while (true) {
      const size_t slash = path.find('/');
      const std::string_view part = path.substr(0, slash);
      // Among children of the same name the first wins. An empty part finds nothing, so neither ""
      // nor "Door//Lamp" names an object, and an override cannot address the instance's root.
      const auto it = std::find_if(at->children.begin(), at->children.end(),
                                   [&](const ObjectNode& c) { return !part.empty() && c.name == part; });
      if (it == at->children.end()) return std::nullopt;
      steps.push_back(static_cast<size_t>(it - at->children.begin()));
      at = &*it;
      if (slash == std::string_view::npos) return steps;
      path.remove_prefix(slash + 1);
    }
  }

  bool Overrides(const nlohmann::json& overrides, const Origin& at, const std::string& path, ObjectNode& out) {
    if (!overrides.is_object()) {
      Problem(at, path, "\"overrides\" must map object paths to their changes");
      return false;
    }
    bool ok = true;
    // Every path is found first, among the names the template gave, so that an override
    // renaming an object does not change what the next one finds.
    std::vector<std::pair<std::vector<size_t>, const nlohmann::json*>> targets;
    for (const auto& [target, change] : overrides.items()) {
      const auto steps = Locate(out, target);
      if (!steps) {
        Problem(at, path, "override \"" + target + "\": no such object in the instance");
        ok = false;
        continue;
      }
      if (!change.is_object()) {
        Problem(at, Join(path, target), "an override must be a JSON object, not " + change.dump());
        ok = false;
        continue;
      }
      for (const auto& [key, value] : change.items())
        if (!Known(kOverrideKeys, key)) {
          Problem(at, Join(path, target), "unknown key \"" + key + "\" in an override");
          ok = false;
        }
      targets.emplace_back(*steps, &change);
    }
    // Targets are held as indices because an earlier override may add children and so move nodes
    // in memory. Children are only ever appended, so the indices still lead to the same objects.
    for (const auto& [steps, change] : targets) {
      ObjectNode* node = &out;
      std::string where = path;
      for (size_t i : steps) {
        node = &node->children[i];
        where = Join(where, node->name);
      }
      // The steps down are added to the instance's own distance: for "Door/Lamp" in an instance at
      // a scene's root, 1 + 2 = 3, from Lamp up through Door and the instance to the scene.
      const Origin written{at.file, at.levelsToTop + static_cast<int>(steps.size())};
      if (const auto name = change->find("name"); name != change->end() && name->is_string())
        node->name = name->get<std::string>();
      // Merging is on, so an override changes the fields it names and leaves the component's
      // others alone.
      ok = Fields(*change, written, where, *node, true) && ok;
      ok = Children(*change, written, where, *node) && ok;
    }
    return ok;
  }

  SceneFile::Problems& problems_;
  std::vector<std::string> stack_;  // the templates being expanded, outermost first
};

}  // namespace

std::optional<std::vector<ObjectNode>> SceneFile::ReadScene(std::string_view resource, Problems& problems) {
  std::string error;
  const nlohmann::json* file = Resources::LoadJson(resource, &error);
  if (!file) {
    // Added without a file prefix, because the reason from LoadJson already names the resource or
    // the file.
    problems.push_back(error);
    return std::nullopt;
  }
  return ReadScene(*file, Resources::FileName(resource), problems);
}

std::optional<std::vector<ObjectNode>> SceneFile::ReadScene(const nlohmann::json& scene, std::string label,
                                                            Problems& problems) {
  Expander expander(problems);
  const nlohmann::json* file = &scene;
  // The scene's own top stands one step above its root objects.
  const Origin top{std::make_shared<const std::string>(std::move(label)), 1};
  if (!file->is_object() || !file->contains("objects") || !(*file)["objects"].is_array()) {
    expander.Problem(top, "", "a scene must be a JSON object with a list of \"objects\"");
    return std::nullopt;
  }
  bool ok = true;
  for (const auto& [key, value] : file->items())
    if (key != "objects") {
      expander.Problem(top, "", "unknown key \"" + key + "\"");
      ok = false;
    }
  std::vector<ObjectNode> roots;
  for (const auto& node : (*file)["objects"]) {
    ObjectNode root;
    ok = expander.Object(node, top, "", root) && ok;
    roots.push_back(std::move(root));
  }
  // Checked only after every root has been read, so that the problems of all of them are reported
  // together.
  if (!ok) return std::nullopt;
  return roots;
}

std::optional<ObjectNode> SceneFile::ReadTemplate(std::string_view resource, Problems& problems) {
  Expander expander(problems);
  // The empty origin means that no file placed this template, so a failure to load it is reported
  // without a file in front.
  return expander.Template(std::string(resource), Origin{}, "", "");
}

std::optional<ObjectNode> SceneFile::ReadTemplate(const nlohmann::json& node, std::string label, Problems& problems) {
  Expander expander(problems);
  ObjectNode out;
  // Goes straight to Object with an empty template stack, so the label serves origins and messages
  // but takes no part in the cycle check.
  if (!expander.Object(node, {std::make_shared<const std::string>(std::move(label)), 0}, "", out)) return std::nullopt;
  return out;
}

}  // namespace engine
