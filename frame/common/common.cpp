#include "frame/common/common.h"

#include <string>

#include "frame/debug/debuger.h"
#include "platform/sound/voice.h"
#include "tables/sound_template.h"

int Common::PlaySoundEffect(std::string_view soundKey) {
  if (!Voice::GetVoice()) return -1;
  if (SoundTemplate::Tem(soundKey) == nullptr) Debuger::LogWarning("not found SoundEffect key:" + std::string(soundKey));
  return -1;
}
