#include "platform/sound/master_volume.h"

#include "platform/sound/rx_sound2d.h"

namespace {
float g_volume = 1.0f;
}

float MasterVolume::Get() { return g_volume; }
void MasterVolume::Set(float volume) { g_volume = volume; }

void MasterVolume::RestoreUnlessMuted() {
  if (!RXSound2D::Mute()) Set(1.0f);
}
