#pragma once
// The live scene: every object, the frame's hook calls, deferred destruction, scene
// loads by name and the searches the game makes.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene_node.h"

namespace engine {

// A scene load replaces the scene (Single) or adds its objects to those loaded (Additive).
enum class LoadSceneMode { Single, Additive };

// A scene load that happens at the end of a frame; done once the scene is in.
class SceneLoad {
 public:
  bool isDone() const { return done_; }
  bool succeeded() const { return succeeded_; }

 private:
  friend class World;
  bool done_ = false;
  bool succeeded_ = false;
};

class World {
 public:
  static GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds objects from a template (the JSON form of template files) under parent. Null,
  // with every problem logged (unknown types or keys, bad values, references that find
  // nothing), when the template is not sound; then nothing is built.
  static GameObject* Instantiate(const nlohmann::json& objectTemplate, GameObject* parent = nullptr);
  // Loads a template resource by path ("Prefabs/Coin") and instantiates it.
  static GameObject* InstantiateResource(std::string_view path, GameObject* parent = nullptr);
  // A copy of any object with its components and children, under parent: built from the
  // files the original came from (objects made by code: their registered component types)
  // with the original's name, activation, layer and transform as they are now. State the
  // components took on since they were built is not copied, except what a component
  // writes in WriteCopyFields. Null, logged, when a component's type has no file name.
  static GameObject* Clone(const GameObject& original, GameObject* parent);

  // Destroyed at the end of the frame, children included.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(GameObject* object);

  // Scenes live in resources as "Scenes/<name>". The switch happens at the end of the
  // frame; false (and an error logged) when no such scene exists.
  static bool LoadScene(std::string_view name);
  // Replaces the scene at once: for hosts and tests, outside a frame.
  static bool LoadSceneNow(std::string_view name);
  static const std::string& ActiveSceneName();
  // A scene given as JSON text (a content pack's scene), loaded at the end of the frame
  // alone or added to the loaded scene. None, with the problems logged, when the text is
  // no scene.
  static std::shared_ptr<SceneLoad> LoadSceneFromText(std::string name, std::string_view jsonText, LoadSceneMode mode);
  // The scene-loaded notice: every handler hears each scene load once it is in, with the
  // scene's name and mode.
  using SceneLoadedHandler = std::function<void(const std::string& scene, LoadSceneMode mode)>;
  static int AddSceneLoaded(SceneLoadedHandler handler);
  static void RemoveSceneLoaded(int id);

  // Searches over active objects, depth first in tree order. A name finds any object of
  // that name; a path "A/B/C" the first object named A that has the descendants B/C; a
  // path "/A/B" starts at a root object named A. Each walks the whole world: they are for
  // start-up and tests, never for a frame's work (SearchCount tells).
  static GameObject* Find(std::string_view path);
  static GameObject* FindIncludingInactive(std::string_view path);
  template <class T>
  static T* FindObjectOfType() {
    CountSearch();
    for (const auto& root : Roots())
      if (T* found = root->GetComponentInChildren<T>(false); found && found->enabled()) return found;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType() {
    std::vector<T*> all;
    CountSearch();
    for (const auto& root : Roots())
      for (T* c : root->GetComponentsInChildren<T>(false)) all.push_back(c);
    return all;
  }
  static const std::vector<std::shared_ptr<GameObject>>& Roots();
  // How many of the searches above have run since the start: a frame that makes any shows
  // as a rise across it.
  static long SearchCount();
  static void CountSearch();
  // Rises whenever the tree, an activation or a component changes: what is cached of the
  // world's contents holds while it stays the same.
  static unsigned long TreeVersion();
  // Whether `a` comes before `b` in the scene's order: depth first down the tree, an
  // object's own components (in their order) before its children's.
  static bool InSceneOrder(const Component& a, const Component& b);
  // The objects whose transform was set, or whose place among their siblings changed,
  // since the last call, each once: what keeps where things stand (the draw list's index)
  // takes them each frame. `everything` when so many piled up with nobody taking them
  // that the world let them go: then take every object as moved.
  struct Moves {
    std::vector<std::weak_ptr<GameObject>> objects;
    bool everything = false;
  };
  static Moves TakeMoves();

  // One frame of hook calls: Start where due, Update, per-frame tasks, LateUpdate, the
  // immediate-mode pass, then deferred destruction and a pending scene switch.
  static void Tick();
  static void BroadcastFocus(bool hasFocus);
  static void BroadcastPause(bool paused);
  static void BroadcastQuit();

  // Destroys everything, persistent objects too (host shutdown, test isolation).
  static void Clear();

  // Layer names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
  static int NameToLayer(std::string_view name);
  static void SetLayerName(int layer, std::string name);

  // Internal plumbing for GameObject.
  // The tree, an activation or a component changed: the next frame lists anew what to visit.
  static void TreeChanged();
  // Notes the object's move; false when it cannot be noted (an object no scene owns).
  static bool NoteMove(GameObject& object);
  // The component (or every one below the object) may step differently: it enabled or
  // disabled, is going, or changed its place in the tree. Looked at before the next frame.
  static void Relist(Component& component);
  static void RelistBelow(GameObject& object);
  static void AddRoot(std::shared_ptr<GameObject> object);
  static std::shared_ptr<GameObject> TakeRoot(GameObject* object);
  static void RunActivation(GameObject& object);
  static void RunDeactivation(GameObject& object);
  static void AwakeAndEnable(Component& component);

 private:
  static GameObject* Place(std::shared_ptr<const ObjectNode> node, GameObject* parent, const std::string& what);
  static void TearDown(GameObject& object);
  static void TearDown(Component& component);
  static void Remove(GameObject& object);
  static void ProcessDestroys();
  static bool Steps(const Component& component);
  static void ApplyRelists();
  static bool ApplyScene(const std::string& name);
  static bool ApplyNodes(const std::string& name, const std::vector<ObjectNode>& nodes, LoadSceneMode mode);
  static void NotifySceneLoaded(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
