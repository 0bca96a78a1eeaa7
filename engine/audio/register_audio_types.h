#pragma once
// The audio components under the names scene and template files use: "AudioSource",
// "AudioListener", "AudioLowPassFilter".
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
