#pragma once
// Starting and fading out a source the way the music and the effect channels both do.
// Either first cancels the source's running fades, so an earlier fade-out cannot stop the
// new sound.
#include <functional>

#include "platform/sound/rx_sound2d.h"

// Sets the clip (unloading the old clip's data), plays it after the record's delay and
// fades its volume in from 0 over the record's fade-in.
void StartSourceWithFadeIn(engine::AudioSource& source, const AudioClipRef& clip, const SoundBaseInfo& info);
// Fades the volume to 0 over the record's fade-out, then runs onComplete.
void FadeSourceOut(engine::AudioSource& source, const SoundBaseInfo& info, std::function<void()> onComplete);
