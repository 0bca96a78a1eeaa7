#pragma once
// Builds objects from object nodes: makes each object and its components, configures
// them through Params, then, once everything is there, resolves the references between
// them. No hook runs here; the world activates what a build made once it finished
// without a problem. A check build (the asset check) also looks every asset name up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/scene_node.h"

namespace engine {

class ObjectBuild {
 public:
  enum class Mode { Live, Check };
  explicit ObjectBuild(Mode mode = Mode::Live) : mode_(mode) {}

  // The node's object and its children, under parent (or parentless: the caller makes it
  // a root). The objects keep their nodes, so that they can be copied.
  std::shared_ptr<GameObject> Build(std::shared_ptr<const ObjectNode> node, GameObject* parent);
  // The objects a path's leading "/" finds in a scene, searched after this build's own
  // parentless objects.
  void SetSceneRoots(std::vector<GameObject*> roots) { sceneRoots_ = std::move(roots); }
  // Resolves every reference (and in a check, every asset name); false when anything was
  // wrong, during the build or now. Built objects stop waiting for their hooks.
  bool Finish();
  const std::vector<std::string>& problems() const { return problems_; }

  // A node for each object as it stands (its name, activation, layer and transform now)
  // with its components' fields from its files; none, with a problem noted, when one of
  // its components is of a type no file can name.
  std::optional<ObjectNode> NodeAsItStands(const GameObject& object);

  // Used by Params.
  void AddProblem(const ComponentNode& node, const GameObject& object, std::string_view key, std::string_view what);
  struct Reference {
    Handle<GameObject> holder;
    const ComponentNode* node;
    std::string key;
    std::string path;
    std::function<std::string(GameObject&)> bind;
  };
  void AddReference(Reference reference) { references_.push_back(std::move(reference)); }
  void AddName(const ComponentNode& node, const GameObject& object, std::string key, std::string kind, std::string name);

 private:
  GameObject* Resolve(const Reference& reference, std::string& why) const;
  GameObject* FindRoot(std::string_view name) const;

  struct NameUse {
    Handle<GameObject> object;
    const ComponentNode* node;
    std::string key, kind, name;
  };
  Mode mode_;
  std::vector<std::shared_ptr<GameObject>> built_;  // every object, parents first
  std::vector<GameObject*> sceneRoots_;
  std::vector<Reference> references_;
  std::vector<NameUse> names_;
  std::vector<std::string> problems_;
};

}  // namespace engine
