/*
 * Holds the installed device and a counter that each Install raises. Current makes a
 * NullAudioDevice when there is none, without raising the counter.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_device.h"

namespace engine {

namespace {
struct Installed {
  std::unique_ptr<AudioDevice> device;
  int generation = 0;
};
Installed& State() {
  static Installed installed;
  return installed;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
  Installed& s = State();
  if (!s.device) {
    s.device = std::make_unique<NullAudioDevice>();
    s.device->SetMasterVolume(AudioListener::volume());
  }
  return *s.device;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
  Installed& s = State();
  s.device = std::move(device);
  ++s.generation;
  // The new device has not heard the volume set earlier, so it is handed over here.
  if (s.device) s.device->SetMasterVolume(AudioListener::volume());
}

int AudioDevice::Generation() { return State().generation; }

}  // namespace engine
