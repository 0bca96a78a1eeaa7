/*
 * Looks up a sound-table row, copies it into a SoundBaseInfo and passes that to the sound player.
 */
#include "platform/sound/background_music_key.h"

#include "engine/log.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/voice.h"
#include "tables/sound_template.h"

void PlayBackgroundByKey(const std::string& soundKey) {
  if (!Voice::GetMusic()) return;
  const SoundTemplate* row = SoundTemplate::Tem(soundKey);
  if (!row) {
    engine::Log::Warning("not found background music key:" + soundKey);
    return;
  }
  SoundBaseInfo info;
  // The picked clip becomes both Name and Key, so the pick inside PlayBackground gets this one
  // name and not the row's list.
  info.Name = info.Key = PickRandomClipName(std::string(row->Name));
  info.MutexSoundID = row->MutexSoundID;
  info.MutexAndStopSoundID = row->MutexAndStopSoundID;
  info.Delay = row->Delay;
  info.IsLoop = row->IsLoop;
  info.Volume = row->Volume;
  RXSound2D::PlayBackground(info);
}
