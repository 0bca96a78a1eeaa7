#include "engine/world.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/component_registry.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/task.h"

namespace engine {
namespace {

struct WorldState {
  std::vector<std::shared_ptr<GameObject>> roots;
  std::vector<std::weak_ptr<GameObject>> pendingObjects;
  std::vector<std::weak_ptr<Component>> pendingComponents;
  std::string activeScene;
  std::string pendingScene;
  std::map<int, std::string> layerNames{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"},
                                        {4, "Water"}, {5, "UI"}};
};

WorldState& S() {
  static WorldState s;
  return s;
}

using ComponentList = std::vector<std::weak_ptr<Component>>;

void CollectActive(const GameObject& object, ComponentList& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (const auto& c : object.components()) out.push_back(c);
  for (const auto& child : object.children()) CollectActive(*child, out);
}

ComponentList ActiveComponents() {
  ComponentList all;
  const auto roots = S().roots;  // a hook may add or remove roots
  for (const auto& root : roots) CollectActive(*root, all);
  return all;
}

template <class Hook>
void CallEach(const ComponentList& list, Hook hook) {
  for (const auto& weak : list) {
    const auto c = weak.lock();
    if (c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed()) hook(*c);
  }
}

Vector3 ReadVector(const nlohmann::json& j, const char* key, Vector3 fallback) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Every component type a template names, so a bad file fails before anything is built.
bool CheckTypes(const nlohmann::json& node, const std::string& where) {
  bool ok = true;
  if (const auto comps = node.find("components"); comps != node.end() && comps->is_array())
    for (const auto& c : *comps) {
      const std::string type = c.value("type", "");
      if (!ComponentRegistry::Has(type)) {
        Log::Error("unknown component type \"" + type + "\" on \"" + node.value("name", "?") + "\" in " + where);
        ok = false;
      }
    }
  if (const auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children) ok = CheckTypes(child, where) && ok;
  return ok;
}

}  // namespace

// ---- construction ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    AddRoot(std::move(object));
  }
  return raw;
}

std::shared_ptr<GameObject> World::Build(const nlohmann::json& node, GameObject* parent) {
  auto object = std::make_shared<GameObject>(node.value("name", "GameObject"));
  object->building_ = true;
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
  }
  object->activeSelf_ = node.value("active", true);
  if (const auto layer = node.find("layer"); layer != node.end())
    object->setLayer(layer->is_string() ? World::NameToLayer(layer->get<std::string>()) : layer->get<int>());
  Transform& t = object->transform();
  t.setLocalPosition(ReadVector(node, "position", {}));
  t.setLocalEulerAngles(ReadVector(node, "rotation", {}));
  t.setLocalScale(ReadVector(node, "scale", {1, 1, 1}));
  if (const auto comps = node.find("components"); comps != node.end())
    for (const auto& c : *comps) object->Attach(ComponentRegistry::Create(c.value("type", "")), &c);
  if (const auto children = node.find("children"); children != node.end())
    for (const auto& child : *children) Build(child, object.get());
  return object;
}

void World::SetBuilding(GameObject& object, bool building) {
  object.building_ = building;
  for (const auto& child : object.children_) SetBuilding(*child, building);
}

GameObject* World::Instantiate(const nlohmann::json& objectTemplate, GameObject* parent) {
  if (!objectTemplate.is_object()) {
    Log::Error("object template is not a JSON object");
    return nullptr;
  }
  if (!CheckTypes(objectTemplate, "template \"" + objectTemplate.value("name", "?") + "\"")) return nullptr;
  std::shared_ptr<GameObject> object;
  try {
    object = Build(objectTemplate, parent);
  } catch (const nlohmann::json::exception& e) {
    Log::Error(std::string("bad object template: ") + e.what());
    return nullptr;
  }
  if (!parent) AddRoot(object);
  SetBuilding(*object, false);
  if (object->activeInHierarchy()) RunActivation(*object);
  return object.get();
}

GameObject* World::InstantiateResource(std::string_view path, GameObject* parent) {
  const nlohmann::json* tmpl = Resources::LoadJson(path);
  if (!tmpl) {
    Log::Error("no object template \"" + std::string(path) + "\"");
    return nullptr;
  }
  return Instantiate(*tmpl, parent);
}

// ---- lifecycle ----

void World::AwakeAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroyed_) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
}

void World::RunActivation(GameObject& object) {
  ComponentList list;
  CollectActive(object, list);
  for (const auto& weak : list)
    if (const auto c = weak.lock(); c && c->owner_->activeInHierarchy()) AwakeAndEnable(*c);
}

void World::RunDeactivation(GameObject& object) {
  std::vector<std::shared_ptr<Component>> list;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (const auto& c : o.components_) list.push_back(c);
    for (const auto& child : o.children_) collect(*child);
  };
  collect(object);
  for (const auto& c : list)
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
}


void World::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  S().pendingObjects.push_back(object->weak_from_this());
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  S().pendingComponents.push_back(component->weak_from_this());
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (object) object->root()->persistent_ = true;
}

void World::TearDown(Component& c) {
  if (c.destroyed_) return;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  TaskRunner::StopAll(&c);
}

void World::TearDown(GameObject& object) {
  for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) TearDown(**it);
  for (const auto& c : object.components_) TearDown(*c);
  object.destroyed_ = true;
}

void World::Remove(GameObject& object) {
  TearDown(object);
  if (object.parent()) {
    object.DetachFromParent();
  } else {
    World::TakeRoot(&object);
  }
}

void World::ProcessDestroys() {
  WorldState& s = S();
  while (!s.pendingComponents.empty() || !s.pendingObjects.empty()) {
    auto components = std::move(s.pendingComponents);
    s.pendingComponents.clear();
    for (const auto& weak : components) {
      const auto c = weak.lock();
      if (!c || c->destroyed_) continue;
      TearDown(*c);
      auto& list = c->owner_->components_;
      list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    auto objects = std::move(s.pendingObjects);
    s.pendingObjects.clear();
    for (const auto& weak : objects) {
      const auto o = weak.lock();
      if (o && !o->destroyed_) Remove(*o);
    }
  }
}

// ---- scenes ----

namespace {

const nlohmann::json* SceneFile(std::string_view name) {
  return Resources::LoadJson("Scenes/" + std::string(name));
}

}  // namespace

bool World::ApplyScene(const std::string& name) {
  const nlohmann::json* scene = SceneFile(name);
  if (!scene || !scene->contains("objects") || !(*scene)["objects"].is_array()) {
    Log::Error("scene \"" + name + "\" not found or has no object list");
    return false;
  }
  for (const auto& node : (*scene)["objects"])
    if (!CheckTypes(node, "scene \"" + name + "\"")) return false;

  WorldState& s = S();
  const auto roots = s.roots;
  for (const auto& root : roots)
    if (!root->persistent_) Remove(*root);
  ProcessDestroys();

  s.activeScene = name;
  std::vector<std::shared_ptr<GameObject>> built;
  try {
    for (const auto& node : (*scene)["objects"]) built.push_back(Build(node, nullptr));
  } catch (const nlohmann::json::exception& e) {
    Log::Error("scene \"" + name + "\" is malformed: " + e.what());
    return false;
  }
  for (const auto& object : built) AddRoot(object);
  for (const auto& object : built) SetBuilding(*object, false);
  // Every object of the scene exists before the first Awake runs.
  for (const auto& object : built)
    if (!object->isDestroyed() && object->activeInHierarchy()) World::RunActivation(*object);
  return true;
}

bool World::LoadScene(std::string_view name) {
  if (!SceneFile(name)) {
    Log::Error("scene \"" + std::string(name) + "\" not found");
    return false;
  }
  S().pendingScene = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) { return ApplyScene(std::string(name)); }

const std::string& World::ActiveSceneName() { return S().activeScene; }

// ---- searches ----

namespace {
GameObject* FindIn(GameObject& object, std::string_view name, bool includeInactive) {
  if (object.isDestroyed() || (!includeInactive && !object.activeSelf())) return nullptr;
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (GameObject* found = FindIn(*child, name, includeInactive)) return found;
  return nullptr;
}
}  // namespace

GameObject* World::Find(std::string_view name) {
  for (const auto& root : S().roots)
    if (GameObject* found = FindIn(*root, name, false)) return found;
  return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) {
  for (const auto& root : S().roots)
    if (GameObject* found = FindIn(*root, name, true)) return found;
  return nullptr;
}

const std::vector<std::shared_ptr<GameObject>>& World::Roots() { return S().roots; }

// ---- the frame ----

void World::Tick() {
  const ComponentList all = ActiveComponents();
  CallEach(all, [](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.Start();
    }
  });
  CallEach(all, [](Component& c) {
    if (c.started_) c.Update();
  });
  TaskRunner::Step();
  CallEach(all, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  CallEach(all, [](Component& c) {
    if (c.started_) c.OnGUI();
  });
  ProcessDestroys();
  WorldState& s = S();
  if (!s.pendingScene.empty()) {
    const std::string next = std::move(s.pendingScene);
    s.pendingScene.clear();
    ApplyScene(next);
  }
}

void World::BroadcastFocus(bool hasFocus) {
  CallEach(ActiveComponents(), [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
  CallEach(ActiveComponents(), [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
  CallEach(ActiveComponents(), [](Component& c) { c.OnApplicationQuit(); });
}

void World::Clear() {
  WorldState& s = S();
  const auto roots = s.roots;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) Remove(**it);
  ProcessDestroys();
  s.roots.clear();
  s.pendingScene.clear();
  s.activeScene.clear();
  TaskRunner::Clear();
}

// ---- layers ----

int World::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : S().layerNames)
    if (layerName == name) return layer;
  return -1;
}

void World::SetLayerName(int layer, std::string name) { S().layerNames[layer] = std::move(name); }

// ---- roots ----

void World::AddRoot(std::shared_ptr<GameObject> object) { S().roots.push_back(std::move(object)); }

std::shared_ptr<GameObject> World::TakeRoot(GameObject* object) {
  auto& roots = S().roots;
  const auto it = std::find_if(roots.begin(), roots.end(), [object](const auto& r) { return r.get() == object; });
  if (it == roots.end()) return nullptr;
  auto taken = *it;
  roots.erase(it);
  return taken;
}

}  // namespace engine
