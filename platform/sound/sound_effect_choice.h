#pragma once
// Steps shared by the record-based effect plays, immediate and as a per-frame task.
#include <optional>
#include <string>

#include "platform/sound/sound_base_info.h"

// The clip name to play for a record: chosen among its names (remembered per key by the
// play mode), refused when empty or when a mutex key plays, after stopping the keys the
// record stops. None, with the refusal logged, when nothing is to play.
std::optional<std::string> ChooseSoundEffectClip(const SoundBaseInfo& info, int index);
// The warning naming both paths tried for a clip.
void WarnSoundClipNotFound(const std::string& name);
