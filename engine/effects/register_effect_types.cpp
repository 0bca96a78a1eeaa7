/*
 * Makes the two effect components creatable by name and lets the asset check find a missing video
 * clip before a player asks for it.
 */
#include "engine/effects/register_effect_types.h"

#include "engine/asset_check.h"
#include "engine/component_registry.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/video_player.h"
#include "engine/resources.h"

namespace engine {

void RegisterEffectTypes() {
  AssetCheck::AddNameKind("video", [](std::string_view name, std::string& why) {
    // VideoPlayer::setClip resolves the same folder and extension, so both must change together.
    if (Resources::Resolve("Video/" + std::string(name), {".webm"})) return true;
    why = "no video clip \"Video/" + std::string(name) + ".webm\"";
    return false;
  });
  ComponentRegistry::Register<ParticleEffect>("ParticleEffect");
  ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
