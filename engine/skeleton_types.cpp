/*
 * Registers a name check for "figure", which passes when the named skeleton's JSON loads, and puts
 * three component types in the registry, each under its own class name.
 */
#include "engine/skeleton_types.h"

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/figures/animator.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"

namespace engine {

void RegisterSkeletonTypes() {
  AssetCheck::AddNameKind("figure", [](std::string_view name, std::string& why) {
    return Resources::LoadJson("Skeletons/" + std::string(name), &why) != nullptr;
  });
  ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
  ComponentRegistry::Register<Animator>("Animator");
}

}  // namespace engine
