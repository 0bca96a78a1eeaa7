#pragma once
// The effect components under the names scene and template files use:
// "ParticleEffect" ("duration", "loop", "playOnAwake") and "VideoPlayer" ("clip", "url",
// "loop", "sendFrameReadyEvents").
namespace engine {

void RegisterEffectTypes();

}  // namespace engine
