#pragma once
// The skeleton components under the names scene and template files use:
// "SkeletonAnimation" and "SkeletonGraphic" ("skeleton": data name, "timeScale").
namespace engine {

void RegisterSkeletonTypes();

}  // namespace engine
