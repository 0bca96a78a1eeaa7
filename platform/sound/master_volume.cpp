/*
 * Passes the master volume to the engine's listener; the restore leaves it untouched while the
 * stored master mute is on.
 */
#include "platform/sound/master_volume.h"

#include "engine/audio/audio_listener.h"
#include "platform/sound/rx_sound2d.h"

float MasterVolume::Get() { return engine::AudioListener::volume(); }
void MasterVolume::Set(float volume) { engine::AudioListener::setVolume(volume); }

void MasterVolume::RestoreUnlessMuted() {
  if (!RXSound2D::Mute()) Set(1.0f);
}
