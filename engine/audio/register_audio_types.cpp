/*
 * Registers the three audio components by name, and a check for names of kind "clip" that only
 * looks whether the file exists, so checking assets loads no sound.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/asset_check.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/component_registry.h"

namespace engine {

void RegisterAudioTypes() {
  AssetCheck::AddNameKind("clip", [](std::string_view name, std::string&) { return AudioClip::Exists(name); });
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
  ComponentRegistry::Register<AudioLowPassFilter>("AudioLowPassFilter");
}

}  // namespace engine
