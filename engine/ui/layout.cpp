#include "engine/ui/layout.h"

#include "engine/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"

namespace engine {

void Layout::Rebuild(GameObject& root) {
  if (!root.activeSelf() || root.isDestroyed()) return;
  for (size_t i = 0; i < root.children().size(); ++i) Rebuild(*root.children()[i]);
  if (auto* fitter = root.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Apply();
  if (auto* group = root.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
}

}  // namespace engine
