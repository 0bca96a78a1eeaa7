#include "engine/effects/register_effect_types.h"

#include "engine/component_registry.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/video_player.h"

namespace engine {

void RegisterEffectTypes() {
  ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
  ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
