#pragma once
// Starting and fading out a source the way the music and the effect channels both do.
// Either first cancels the source's running fades, so an earlier fade-out cannot stop the
// new sound.
#include <functional>

#include "platform/sound/rx_sound2d.h"

// Drops the audio data of a source's previous clip before it is replaced, unless the
// clip is the replacement or something else still holds it (another channel may be
// playing it; unloading would cut that sound off).
void ReleasePreviousClip(const engine::AudioSource& source, const AudioClipRef& replacement);
// Sets the clip (releasing the previous one as above), plays it after the record's delay and
// fades its volume in from 0 over the record's fade-in.
void StartSourceWithFadeIn(engine::AudioSource& source, const AudioClipRef& clip, const SoundBaseInfo& info);
// Fades the volume to 0 over the record's fade-out, then runs onComplete.
void FadeSourceOut(engine::AudioSource& source, const SoundBaseInfo& info, std::function<void()> onComplete);
