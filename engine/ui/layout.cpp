#include "engine/ui/layout.h"

#include <map>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/world.h"

namespace engine {
namespace {

// What arranges one object: its fitter first, then its group.
struct Arranger {
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* group = nullptr;
};

// Deepest first, as the whole walk of the tree meets them.
void List(const GameObject& object, std::vector<Arranger>& out) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (const auto& child : object.children()) List(*child, out);
  Arranger here;
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) here.fitter = fitter;
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) here.group = group;
  if (here.fitter || here.group) out.push_back(here);
}

// Each tree's arrangers, found anew only once the world has changed: a frame applies them
// without walking every element of the interface. The pointers are never read after a
// change.
struct Arrangers {
  unsigned long treeVersion = 0;
  bool listed = false;
  std::map<const GameObject*, std::vector<Arranger>> ofRoot;
};

const std::vector<Arranger>& ArrangersOf(const GameObject& root) {
  static Arrangers arrangers;
  if (!arrangers.listed || arrangers.treeVersion != World::TreeVersion()) {
    arrangers.ofRoot.clear();
    arrangers.treeVersion = World::TreeVersion();
    arrangers.listed = true;
  }
  auto [it, fresh] = arrangers.ofRoot.try_emplace(&root);
  if (fresh) List(root, it->second);
  return it->second;
}

}  // namespace

void Layout::Rebuild(GameObject& root) {
  const std::vector<Arranger> arrangers = ArrangersOf(root);  // an arranger may touch the tree
  for (const Arranger& arranger : arrangers) {
    if (arranger.fitter && arranger.fitter->enabled()) arranger.fitter->Apply();
    if (arranger.group && arranger.group->enabled()) arranger.group->Arrange();
  }
}

}  // namespace engine
