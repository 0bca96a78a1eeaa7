#pragma once
// The world's drawing components under the names scene and template files use:
// "SpriteRenderer".
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
