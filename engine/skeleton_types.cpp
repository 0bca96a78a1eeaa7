#include "engine/skeleton_types.h"

#include "engine/component_registry.h"
#include "engine/skeleton_animation.h"

namespace engine {

void RegisterSkeletonTypes() {
  ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace engine
