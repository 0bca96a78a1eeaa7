#pragma once
// One effect channel of the sound player.
#include "engine/handle.h"
#include "platform/sound/sound_base_info.h"

namespace engine {
class AudioSource;
}

struct PlayingEffectInfo {
  engine::Handle<engine::AudioSource> Source;
  float StartTime = 0;  // real seconds since start when the channel last started a sound
  bool IsInPool = false;
  int KeyEffectId = 0;
  bool IsPause = false;
  SoundBaseInfo SoundInfo;
};
