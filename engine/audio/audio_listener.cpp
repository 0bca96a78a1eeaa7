/*
 * Keeps the master volume in a static of its own, so it outlives any device, and passes each
 * clamped change to the current device.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_device.h"

namespace engine {

namespace {
float& MasterVolume() {
  static float volume = 1;
  return volume;
}
}  // namespace

float AudioListener::volume() { return MasterVolume(); }

void AudioListener::setVolume(float volume) {
  MasterVolume() = std::clamp(volume, 0.0f, 1.0f);
  AudioDevice::Current().SetMasterVolume(MasterVolume());
}

}  // namespace engine
