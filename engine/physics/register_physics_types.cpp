/*
 * Registers two component types by name, which must happen before an ObjectBuild looks them up
 * through ComponentRegistry::Create.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/camera.h"
#include "engine/component_registry.h"
#include "engine/physics/box_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<Camera>("Camera");
}

}  // namespace engine
