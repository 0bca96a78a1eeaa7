/*
 * Registers SpriteRenderer with the component registry, under a name spelled like the class.
 */
#include "engine/render/register_render_types.h"

#include "engine/component_registry.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderTypes() { ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer"); }

}  // namespace engine
