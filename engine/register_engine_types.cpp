/*
 * Runs the registrations of the engine's modules in a fixed order, one call for the host, with the
 * engine's resets last, after the component types are in.
 */
#include "engine/register_engine_types.h"

#include "engine/audio/register_audio_types.h"
#include "engine/effects/register_effect_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/skeleton_types.h"
#include "engine/ui/register_ui_types.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterUiTypes();
  RegisterAudioTypes();
  RegisterPhysicsTypes();
  RegisterSkeletonTypes();
  RegisterEffectTypes();
  RegisterRenderTypes();
  RegisterEngineResets();
}

}  // namespace engine
