/*
 * Owns the object tree and drives it: objects are built into it, woken, stepped once a frame, torn
 * down, found by path and replaced by scenes. Everything works on one WorldState reached through
 * S(). Hooks may call back into the world while it runs, so destroys, list changes and most scene
 * loads are queued. Tick settles them in a fixed order: list changes, Start, Update, tasks,
 * LateUpdate, OnGUI, then destroys, then scenes. Templates and clones pass through Place and
 * scenes through ApplyNodes; both resolve everything before the first Awake runs.
 */
#include "engine/world.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object_build.h"
#include "engine/resources.h"
#include "engine/scene_file.h"
#include "engine/task.h"

namespace engine {
namespace {

using ComponentList = std::vector<std::weak_ptr<Component>>;

// A component a step of the frame visits; its address orders it while it lives.
struct Listed {
  std::weak_ptr<Component> alive;
  // Read only while `alive` holds: ApplyRelists drops expired entries before Insert compares
  // through this pointer.
  Component* component = nullptr;
};
using StepList = std::vector<Listed>;

// The components each step of the frame visits, in tree order: kept as components enable
// and disable and as objects change places in the tree (each such component looked at
// again before the next frame), never by walking the world, so that most frames only
// walk these short lists and a change costs what it touches.
struct FrameLists {
  // toStart holds components whose Start has not run, whichever steps they take; the other three
  // follow the bits in frameSteps_.
  StepList toStart, update, lateUpdate, onGui;
};

struct WorldState {
  // Owns the trees: a root is held here, a child by its parent's children_.
  std::vector<std::shared_ptr<GameObject>> roots;
  FrameLists frame;
  ComponentList relist;  // to look at again before the next frame
  // Counted up when the tree changes, so that a cache can compare numbers instead of walking the
  // tree.
  unsigned long treeVersion = 0;
  World::Moves moves;
  // Templates as read from the resources, while the resources' cache holds.
  std::map<std::string, std::shared_ptr<const ObjectNode>, std::less<>> templates;
  unsigned long templatesVersion = 0;
  long searches = 0;
  // Weak, and possibly holding the same entry twice: ProcessDestroys skips what is gone or already
  // torn down.
  std::vector<std::weak_ptr<GameObject>> pendingObjects;
  std::vector<std::weak_ptr<Component>> pendingComponents;
  std::string activeScene;
  // Empty when no load is waiting; a later request replaces an earlier one.
  std::string pendingScene;
  struct TextLoad {
    std::string name;
    std::vector<ObjectNode> nodes;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> load;
  };
  // Unlike pendingScene this is a queue: each load is applied, in the order asked for.
  std::vector<TextLoad> pendingTextLoads;
  std::map<int, World::SceneLoadedHandler> sceneLoaded;
  int nextHandler = 1;
  std::map<int, std::string> layerNames{{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"},
                                        {4, "Water"}, {5, "UI"}};
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
WorldState& S() {
  static WorldState s;
  return s;
}

// Parent before children. An inactive object cuts off its whole subtree, but disabled components
// of active objects are included, as they still need their Awake.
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

// The conditions are tested right before each call, so a component that an earlier hook disabled
// or destroyed is skipped. The locked pointer keeps the component alive until its hook returns.
template <class Hook>
void CallEach(const ComponentList& list, Hook hook) {
  for (const auto& weak : list) {
    const auto c = weak.lock();
    if (c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed()) hook(*c);
  }
}

template <class Hook>
void CallEach(const StepList& list, Hook hook) {
  for (const Listed& listed : list) {
    const auto c = listed.alive.lock();
    if (c && c->isActiveAndEnabled() && !c->gameObject().isDestroyed()) hook(*c);
  }
}

// The object's way down from the roots: its place among the siblings at each level.
void Lineage(const GameObject& object, std::vector<long>& out) {
  out.clear();
  for (const GameObject* at = &object; at; at = at->parent()) out.push_back(at->siblingOrder());
  std::reverse(out.begin(), out.end());
}

// A linear search for the index; a component no longer in its owner's list would get the place
// after the last.
long ComponentPlace(const Component& c) {
  const auto& all = c.gameObject().components();
  const auto it = std::find_if(all.begin(), all.end(), [&c](const auto& own) { return own.get() == &c; });
  return it - all.begin();
}

// Needs a list already in scene order, since upper_bound searches by halves.
void Insert(StepList& list, const std::shared_ptr<Component>& c) {
  const auto at = std::upper_bound(list.begin(), list.end(), c.get(), [](const Component* a, const Listed& b) {
    return World::InSceneOrder(*a, *b.component);
  });
  list.insert(at, {c, c.get()});
}

void LogAll(const std::vector<std::string>& problems) {
  for (const auto& p : problems) Log::Error(p);
}

}  // namespace

// ---- construction ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  // Taken before the move below empties `object`; the tree then holds the only owning pointer.
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
    raw->TakeLastPlace();
    TreeChanged();
  } else {
    AddRoot(std::move(object));
  }
  return raw;
}

// Builds, resolves and activates one object tree; nothing stays when anything is wrong.
GameObject* World::Place(std::shared_ptr<const ObjectNode> node, GameObject* parent, const std::string& what) {
  // The current roots are handed over so that references can reach objects already in the scene.
  ObjectBuild build;
  std::vector<GameObject*> roots;
  for (const auto& root : S().roots) roots.push_back(root.get());
  build.SetSceneRoots(std::move(roots));
  std::shared_ptr<GameObject> object = build.Build(std::move(node), parent);
  if (!build.Finish()) {
    LogAll(build.problems());
    Log::Error(what + " was not built");
    // A given parent may already hold the half-built object, so it is taken off again; without a
    // parent, dropping the local pointer is enough.
    object->DetachFromParent();
    return nullptr;
  }
  if (!parent) AddRoot(object);
  // An object that starts inactive gets no Awake here; that waits for its activation.
  if (object->activeInHierarchy()) RunActivation(*object);
  return object.get();
}

GameObject* World::Instantiate(const nlohmann::json& objectTemplate, GameObject* parent) {
  std::vector<std::string> problems;
  // value() throws on JSON that is not an object, so such input is labelled "?" and left for
  // ReadTemplate to report.
  const std::string label = "template \"" +
                            (objectTemplate.is_object() ? objectTemplate.value("name", std::string("?")) : "?") + "\"";
  const auto node = SceneFile::ReadTemplate(objectTemplate, label, problems);
  if (!node) {
    LogAll(problems);
    return nullptr;
  }
  return Place(std::make_shared<const ObjectNode>(std::move(*node)), parent, label);
}

// A figure made again and again (a visitor, a monk at work) reads its template once; one
// with faults is read (and its faults logged) every time, as nothing is made of it.
GameObject* World::InstantiateResource(std::string_view path, GameObject* parent) {
  WorldState& s = S();
  // One version covers the whole cache: when the resources' cache changes, every kept template is
  // dropped, not just the one asked for.
  if (s.templatesVersion != Resources::CacheVersion()) {
    s.templates.clear();
    s.templatesVersion = Resources::CacheVersion();
  }
  auto kept = s.templates.find(path);
  if (kept == s.templates.end()) {
    std::vector<std::string> problems;
    auto node = SceneFile::ReadTemplate(path, problems);
    if (!node) {
      LogAll(problems);
      return nullptr;
    }
    // Kept as a shared constant node, so many builds can use it at once and a later clear of the
    // map does not free one in use.
    kept = s.templates.emplace(std::string(path), std::make_shared<const ObjectNode>(std::move(*node))).first;
  }
  return Place(kept->second, parent, "template \"" + std::string(path) + "\"");
}

// The original is described as a template node and built afresh, so the copy runs its own Awake
// and OnEnable. It goes under `parent`, or among the roots when that is null, not beside the
// original.
GameObject* World::Clone(const GameObject& original, GameObject* parent) {
  ObjectBuild describe;
  const auto node = describe.NodeAsItStands(original);
  if (!node) {
    LogAll(describe.problems());
    return nullptr;
  }
  return Place(std::make_shared<const ObjectNode>(std::move(*node)), parent, "a copy of \"" + original.Path() + "\"");
}

// ---- lifecycle ----

void World::AwakeAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the call, so that an activation started from inside Awake does not run it a
    // second time.
    c.awoken_ = true;
    c.Awake();
  }
  // Everything is tested again because Awake may have disabled, deactivated or destroyed the
  // component. One that disables itself in Awake gets no OnEnable until it is enabled.
  if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroyed_) {
    c.enableCalled_ = true;
    Relist(c);
    c.OnEnable();
  }
}

// The list is taken before any hook runs, so components added by a hook are not in it. Each
// component gets Awake and OnEnable before the next one gets its Awake.
void World::RunActivation(GameObject& object) {
  ComponentList list;
  CollectActive(object, list);
  for (const auto& weak : list)
    if (const auto c = weak.lock(); c && c->owner_->activeInHierarchy()) AwakeAndEnable(*c);
}

// Collects with owning pointers, inactive branches included, and lets enableCalled_ decide: each
// OnEnable is answered by one OnDisable, and a component that never had the first does not get the
// second.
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
      Relist(*c);
      c->OnDisable();
    }
}


void World::Destroy(GameObject* object) {
  // Only marks and queues; the object stays in the tree, and pointers to it stay usable, until
  // ProcessDestroys. The mark makes a second call do nothing.
  if (!object || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  S().pendingObjects.push_back(object->weak_from_this());
  RelistBelow(*object);  // its subtree is not visited from the next frame on
  TreeChanged();
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  // No mark is set here, so the component can still be stepped for the rest of this frame.
  S().pendingComponents.push_back(component->weak_from_this());
}

void World::DontDestroyOnLoad(GameObject* object) {
  // The mark goes on the root because ApplyNodes looks at roots alone: naming a child keeps its
  // whole tree across loads.
  if (object) object->root()->persistent_ = true;
}

// Hooks are paired: OnDisable runs only after an OnEnable, OnDestroy only after an Awake. A
// component that was never active goes silently.
void World::TearDown(Component& c) {
  if (c.destroyed_) return;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  Relist(c);
  // After the hooks, so that tasks started for this component inside them are stopped too.
  TaskRunner::StopAll(&c);
}

// Children go first, last to first, so a parent's hooks run after those of everything below it.
void World::TearDown(GameObject& object) {
  for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) TearDown(**it);
  for (const auto& c : object.components_) TearDown(*c);
  object.destroyed_ = true;
}

void World::Remove(GameObject& object) {
  // Before the object leaves the tree, so that its hooks can still reach its parent.
  TearDown(object);
  if (object.parent()) {
    object.DetachFromParent();
  } else {
    World::TakeRoot(&object);
  }
}

void World::ProcessDestroys() {
  WorldState& s = S();
  if (!s.pendingComponents.empty() || !s.pendingObjects.empty()) TreeChanged();
  // OnDisable and OnDestroy may queue further destroys, so this repeats until both queues are
  // empty.
  while (!s.pendingComponents.empty() || !s.pendingObjects.empty()) {
    // Moved out because hooks may add to the queue while this loop runs; the clear puts the
    // moved-from vector in a known state.
    auto components = std::move(s.pendingComponents);
    s.pendingComponents.clear();
    for (const auto& weak : components) {
      const auto c = weak.lock();
      if (!c || c->destroyed_) continue;
      TearDown(*c);
      // The local pointer `c` keeps the component alive while it is taken out of its owner's list.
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

// The name "Town" gives "Scenes/Town".
std::string SceneResource(std::string_view name) { return "Scenes/" + std::string(name); }

}  // namespace

bool World::ApplyScene(const std::string& name) {
  std::vector<std::string> problems;
  const auto nodes = SceneFile::ReadScene(SceneResource(name), problems);
  if (!nodes) {
    LogAll(problems);
    Log::Error("scene \"" + name + "\" was not loaded");
    return false;
  }
  if (!ApplyNodes(name, *nodes, LoadSceneMode::Single)) return false;
  // Awake and OnEnable of the new objects have run by now, but Start waits for the next Tick.
  NotifySceneLoaded(name, LoadSceneMode::Single);
  return true;
}

bool World::ApplyNodes(const std::string& name, const std::vector<ObjectNode>& nodes, LoadSceneMode mode) {
  WorldState& s = S();
  // The new objects are built and checked apart first, so that a broken scene leaves the
  // running one as it was. Absolute references see them and the objects kept across loads.
  ObjectBuild build;
  // Roots about to be removed are left out, so no new object can be bound to something that goes
  // away below.
  std::vector<GameObject*> kept;
  for (const auto& root : s.roots)
    if (root->persistent_) kept.push_back(root.get());
  build.SetSceneRoots(kept);
  std::vector<std::shared_ptr<GameObject>> built;
  for (const ObjectNode& node : nodes) built.push_back(build.Build(std::make_shared<const ObjectNode>(node), nullptr));
  if (!build.Finish()) {
    LogAll(build.problems());
    Log::Error("scene \"" + name + "\" was not loaded");
    return false;
  }

  if (mode == LoadSceneMode::Single) {
    // A copy, because Remove takes each root out of s.roots during the loop.
    const auto roots = s.roots;
    for (const auto& root : roots)
      if (!root->persistent_) Remove(*root);
    // Settles destroys already waiting, and those queued by the hooks just run, before the new
    // objects join.
    ProcessDestroys();
    // An additive load leaves the active scene's name as it was.
    s.activeScene = name;
  }
  for (const auto& object : built) AddRoot(object);
  // Every object of the scene exists before the first Awake runs.
  for (const auto& object : built)
    if (!object->isDestroyed() && object->activeInHierarchy()) World::RunActivation(*object);
  return true;
}

// True means that the scene's JSON was found, not that it loaded: it is read and built at the end
// of Tick, where faults are logged and the running scene stays.
bool World::LoadScene(std::string_view name) {
  if (!Resources::LoadJson(SceneResource(name))) {
    Log::Error("scene \"" + std::string(name) + "\" not found");
    return false;
  }
  S().pendingScene = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) { return ApplyScene(std::string(name)); }

std::shared_ptr<SceneLoad> World::LoadSceneFromText(std::string name, std::string_view jsonText, LoadSceneMode mode) {
  // Exceptions are turned off, so broken text comes back as a discarded value, handled as no
  // scene.
  const nlohmann::json file = nlohmann::json::parse(jsonText, nullptr, false);
  std::vector<std::string> problems;
  auto nodes = file.is_discarded() ? std::nullopt : SceneFile::ReadScene(file, name, problems);
  if (!nodes) {
    LogAll(problems);
    Log::Error("scene \"" + name + "\" is no scene");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  // The text is already read into nodes here; building waits for the end of Tick, which reports
  // through the shared `load`.
  S().pendingTextLoads.push_back({std::move(name), std::move(*nodes), mode, load});
  return load;
}

int World::AddSceneLoaded(SceneLoadedHandler handler) {
  // Ids are not reused, even after Clear, so an old id cannot remove a newer handler.
  const int id = S().nextHandler++;
  S().sceneLoaded.emplace(id, std::move(handler));
  return id;
}

void World::RemoveSceneLoaded(int id) { S().sceneLoaded.erase(id); }

void World::NotifySceneLoaded(const std::string& name, LoadSceneMode mode) {
  // A handler may take itself or another off the notice while it runs.
  const auto handlers = S().sceneLoaded;
  // The copy runs in order of id, thus of adding. A handler added meanwhile hears of the next load
  // first; one removed meanwhile is skipped.
  for (const auto& [id, handler] : handlers)
    if (S().sceneLoaded.contains(id)) handler(name, mode);
}

const std::string& World::ActiveSceneName() { return S().activeScene; }

// ---- searches ----

namespace {

// Looking at the object's own flag is enough, as the search comes down from the roots and stops at
// the first inactive object.
bool Visible(const GameObject& object, bool includeInactive) {
  return !object.isDestroyed() && (includeInactive || object.activeSelf());
}

// The rest of a path below `from`, each step visible.
GameObject* Below(GameObject& from, std::string_view rest, bool includeInactive) {
  // With "B/C" left, the first step looks for "B" and leaves "C". Only the first visible child of
  // that name is followed, even if a later namesake holds the rest. An empty rest gives `from`
  // itself, so a trailing slash changes nothing.
  GameObject* at = &from;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    GameObject* next = nullptr;
    for (const auto& child : at->children())
      if (child->name() == part && Visible(*child, includeInactive)) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return at;
}

GameObject* FindIn(GameObject& object, std::string_view first, std::string_view rest, bool includeInactive) {
  if (!Visible(object, includeInactive)) return nullptr;
  // A name that matches without the rest below it does not end the search: it goes on among the
  // children.
  if (object.name() == first)
    if (GameObject* found = Below(object, rest, includeInactive)) return found;
  for (const auto& child : object.children())
    if (GameObject* found = FindIn(*child, first, rest, includeInactive)) return found;
  return nullptr;
}

GameObject* FindPath(std::string_view path, bool includeInactive) {
  // "/Map/Room" needs a root named "Map", while "Map/Room" accepts a "Map" at any depth. Roots
  // sharing the name are tried in turn.
  const bool fromRoot = path.starts_with('/');
  if (fromRoot) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (first.empty()) return nullptr;
  for (const auto& root : S().roots) {
    if (!fromRoot) {
      if (GameObject* found = FindIn(*root, first, rest, includeInactive)) return found;
    } else if (root->name() == first && Visible(*root, includeInactive)) {
      if (GameObject* found = Below(*root, rest, includeInactive)) return found;
    }
  }
  return nullptr;
}

}  // namespace

GameObject* World::Find(std::string_view path) {
  CountSearch();
  return FindPath(path, false);
}

GameObject* World::FindIncludingInactive(std::string_view path) {
  CountSearch();
  return FindPath(path, true);
}

const std::vector<std::shared_ptr<GameObject>>& World::Roots() { return S().roots; }

long World::SearchCount() { return S().searches; }

void World::CountSearch() { ++S().searches; }

unsigned long World::TreeVersion() { return S().treeVersion; }

// ---- the frame ----

void World::TreeChanged() { ++S().treeVersion; }

namespace {

// Many frames' moves: the notes pile up this far only while nobody takes them (a game run
// without drawing), and each keeps what it names from being freed, so they are let go.
constexpr size_t kMostNotedMoves = 1024;

}  // namespace

bool World::NoteMove(GameObject& object) {
  Moves& moves = S().moves;
  if (moves.objects.size() >= kMostNotedMoves) {
    // The flags are cleared so that these objects can be noted again, and `everything` tells the
    // taker that the list is no longer complete. The note after 1024 untaken ones thus starts a
    // list of one.
    for (const auto& weak : moves.objects)
      if (const auto noted = weak.lock()) noted->transform().moved_ = false;
    moves.objects.clear();
    moves.everything = true;
  }
  std::weak_ptr<GameObject> weak = object.weak_from_this();
  // An object not yet held by a shared pointer cannot be noted; false tells the caller so.
  if (weak.expired()) return false;
  moves.objects.push_back(std::move(weak));
  return true;
}

World::Moves World::TakeMoves() {
  Moves taken = std::move(S().moves);
  // Moving does not reset the `everything` flag, so the whole value is replaced.
  S().moves = {};
  for (const auto& weak : taken.objects)
    if (const auto noted = weak.lock()) noted->transform().moved_ = false;
  return taken;
}

// May be called many times for one component; ApplyRelists removes the duplicates.
void World::Relist(Component& component) { S().relist.push_back(component.weak_from_this()); }

void World::RelistBelow(GameObject& object) {
  for (const auto& c : object.components_)
    if (c->enableCalled_) Relist(*c);
  for (const auto& child : object.children_) RelistBelow(*child);
}

// Compares the two lines of sibling places from the root down. {0, 1, 5} comes before {0, 2} since
// 1 < 2, and {0, 2} before {0, 2, 1} as its ancestor. A component is not before itself, as sorted
// searching requires.
bool World::InSceneOrder(const Component& a, const Component& b) {
  if (&a == &b) return false;
  const GameObject& objectA = a.gameObject();
  const GameObject& objectB = b.gameObject();
  if (&objectA == &objectB) return ComponentPlace(a) < ComponentPlace(b);
  thread_local std::vector<long> lineA, lineB;
  Lineage(objectA, lineA);
  Lineage(objectB, lineB);
  const auto [atA, atB] = std::mismatch(lineA.begin(), lineA.end(), lineB.begin(), lineB.end());
  // One is the other's ancestor: its own components come before those below it.
  if (atA == lineA.end()) return true;
  if (atB == lineB.end()) return false;
  return *atA < *atB;
}

// Enabled on an active object (OnEnable called) that is not on its way out.
bool World::Steps(const Component& c) {
  if (!c.enableCalled_ || c.destroyed_) return false;
  // A destroy marks just the topmost object, so the ancestors have to be looked at too.
  for (const GameObject* o = c.owner_; o; o = o->parent_)
    if (o->pendingDestroy_ || o->destroyed_) return false;
  return true;
}

void World::ApplyRelists() {
  WorldState& s = S();
  if (s.relist.empty()) return;
  std::vector<std::shared_ptr<Component>> changed;
  for (const auto& weak : s.relist)
    if (auto c = weak.lock()) changed.push_back(std::move(c));
  s.relist.clear();
  // Sorted by address, which both unique and the binary search below need; the scene order comes
  // from Insert.
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  const auto isChanged = [&changed](const Component* c) {
    return std::binary_search(changed.begin(), changed.end(), c, [](const auto& a, const auto& b) {
      return std::less<const Component*>{}(&*a, &*b);
    });
  };
  FrameLists& lists = s.frame;
  // All changed entries leave every list before any is put back: a moved component still at its
  // old place would break the order Insert searches by.
  for (StepList* list : {&lists.toStart, &lists.update, &lists.lateUpdate, &lists.onGui})
    std::erase_if(*list, [&](const Listed& l) { return l.alive.expired() || isChanged(l.component); });
  for (const auto& c : changed) {
    // Disabled or departing components stay out, having just been erased.
    if (!Steps(*c)) continue;
    if (!c->started_) Insert(lists.toStart, c);
    if (c->frameSteps_ & kStepUpdate) Insert(lists.update, c);
    if (c->frameSteps_ & kStepLateUpdate) Insert(lists.lateUpdate, c);
    if (c->frameSteps_ & kStepOnGUI) Insert(lists.onGui, c);
  }
}

void World::Tick() {
  WorldState& s = S();
  // A change made during the frame takes effect from the next one: the lists of this
  // frame stay as they are until then.
  ApplyRelists();
  // Start runs for the whole list before the first Update of the frame.
  CallEach(s.frame.toStart, [](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.Start();
    }
  });
  // One that could not start yet (disabled) waits for the change that lets it.
  std::erase_if(s.frame.toStart, [](const Listed& l) {
    const auto c = l.alive.lock();
    return !c || c->started_;
  });
  const FrameLists& lists = s.frame;
  CallEach(lists.update, [](Component& c) {
    // A component whose Start was skipped above may be enabled again by now; it must not update
    // before it has started.
    if (c.started_) c.Update();
  });
  // Tasks go on after every Update and before any LateUpdate.
  TaskRunner::Step();
  CallEach(lists.lateUpdate, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  CallEach(lists.onGui, [](Component& c) {
    if (c.started_) c.OnGUI();
  });
  ProcessDestroys();
  if (!s.pendingScene.empty()) {
    // Taken out first, so that a load requested by the new scene's hooks waits for the next frame.
    const std::string next = std::move(s.pendingScene);
    s.pendingScene.clear();
    ApplyScene(next);
  }
  // Applied after pendingScene, so a single-mode text load in the same frame replaces that scene.
  // Loads queued by hooks meanwhile wait for the next Tick.
  auto textLoads = std::move(s.pendingTextLoads);
  s.pendingTextLoads.clear();
  for (auto& pending : textLoads) {
    pending.load->succeeded_ = ApplyNodes(pending.name, pending.nodes, pending.mode);
    // Set before the notice, so handlers already see the load as finished.
    pending.load->done_ = true;
    if (pending.load->succeeded_) NotifySceneLoaded(pending.name, pending.mode);
  }
}

void World::BroadcastFocus(bool hasFocus) {
  // Walks the tree instead of the frame lists, so it also reaches components that take no frame
  // step or have not started.
  CallEach(ActiveComponents(), [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
  CallEach(ActiveComponents(), [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
  CallEach(ActiveComponents(), [](Component& c) { c.OnApplicationQuit(); });
}

// Persistent roots go too, last root first. Layer names, kept templates and the handler counter
// survive.
void World::Clear() {
  WorldState& s = S();
  const auto roots = s.roots;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) Remove(**it);
  ProcessDestroys();
  s.roots.clear();
  s.frame = {};
  s.relist.clear();
  s.pendingScene.clear();
  s.pendingTextLoads.clear();
  s.sceneLoaded.clear();
  s.activeScene.clear();
  TreeChanged();
  TaskRunner::Clear();
}

// ---- layers ----

int World::NameToLayer(std::string_view name) {
  // The map runs by number, so when two layers share a name the lowest wins; -1 means no such
  // layer.
  for (const auto& [layer, layerName] : S().layerNames)
    if (layerName == name) return layer;
  return -1;
}

void World::SetLayerName(int layer, std::string name) { S().layerNames[layer] = std::move(name); }

// ---- roots ----

void World::AddRoot(std::shared_ptr<GameObject> object) {
  object->TakeLastPlace();
  S().roots.push_back(std::move(object));
  TreeChanged();
}

std::shared_ptr<GameObject> World::TakeRoot(GameObject* object) {
  auto& roots = S().roots;
  const auto it = std::find_if(roots.begin(), roots.end(), [object](const auto& r) { return r.get() == object; });
  if (it == roots.end()) return nullptr;
  // Copied before the erase, as the list may hold the last owning pointer; the caller then decides
  // whether the object lives on.
  auto taken = *it;
  roots.erase(it);
  TreeChanged();
  return taken;
}

}  // namespace engine
