/*
 * Builds volume fades for an audio source and starts them through SoundFades, with the source's
 * address as the owner key. Both entry points cancel that owner's fades first, so one volume fade
 * at a time drives a source.
 */
#include "platform/sound/source_fades.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "platform/sound/sound_fades.h"

namespace {

SoundFades::Fade VolumeFade(engine::AudioSource* source, float to, float seconds, int curveId) {
  SoundFades::Fade fade;
  fade.owner = source;
  // The closures hold a handle, not the pointer, so a fade that outlives its source reads 0 and
  // writes nothing.
  engine::Handle<engine::AudioSource> handle = source->handle<engine::AudioSource>();
  fade.get = [handle] { return handle ? handle->volume() : 0.0f; };
  fade.set = [handle](float v) {
    if (handle) handle->setVolume(v);
  };
  fade.to = to;
  fade.duration = seconds;
  fade.ease = SoundEaseFromId(curveId);
  return fade;
}

}  // namespace

void ReleasePreviousClip(const engine::AudioSource& source, const AudioClipRef& replacement) {
  const AudioClipRef previous = source.clip();
  // One reference is the source's and one is `previous`; a higher count means another holder.
  constexpr long kOnlyTheSourceAndThisCopy = 2;
  if (previous && previous != replacement && previous.use_count() == kOnlyTheSourceAndThisCopy)
    previous->UnloadAudioData();
}

void StartSourceWithFadeIn(engine::AudioSource& source, const AudioClipRef& clip, const SoundBaseInfo& info) {
  SoundFades::Cancel(&source);
  ReleasePreviousClip(source, clip);
  source.setClip(clip);
  source.PlayDelayed(info.Delay);
  // A delayed fade does not touch the volume until its delay has passed, so it is silenced here.
  source.setVolume(0);
  SoundFades::Fade fade = VolumeFade(&source, info.Volume, info.FadeInTime, info.FadeInCurveId);
  fade.from = 0.0f;
  fade.delay = info.Delay;
  SoundFades::Start(std::move(fade));
}

void FadeSourceOut(engine::AudioSource& source, const SoundBaseInfo& info, std::function<void()> onComplete) {
  SoundFades::Cancel(&source);
  // With no `from`, the fade begins at the current volume: a source at 0.4 falls from 0.4.
  SoundFades::Fade fade = VolumeFade(&source, 0.0f, info.FadeOutTime, info.FadeOutCurveId);
  fade.onComplete = std::move(onComplete);
  SoundFades::Start(std::move(fade));
}

