#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/component_registry.h"

namespace engine {

void RegisterAudioTypes() {
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  ComponentRegistry::Register<AudioLowPassFilter>("AudioLowPassFilter");
}

}  // namespace engine
