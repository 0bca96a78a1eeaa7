/*
 * Turns play, pause and volume calls into device voices: one for the main clip and a list for
 * one-shots. Play goes through PlayDelayed, which either starts the voice at once or leaves a
 * countdown that Update finishes through StartVoice. Gain and cutoff are given at the start and
 * pushed again to live voices when they change. Update has to run for delayed starts to happen and
 * for ended one-shots to be dropped.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "engine/time.h"

namespace engine {

void AudioSource::setClip(AudioClipRef clip) {
  // Setting the same clip again returns before Stop, so its sound goes on.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::setRolloff(AudioRolloffMode mode, float minDistance, float maxDistance) {
  rolloff_ = mode;
  minDistance_ = std::max(0.0f, minDistance);
  // Measured against the minimum already stored, so the range never inverts: 5 and 2 become 5 and
  // 5.
  maxDistance_ = std::max(minDistance_, maxDistance);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  // A restart replaces only the main voice; one-shots keep sounding.
  if (voice_) AudioDevice::Current().Stop(voice_);
  voice_ = 0;
  paused_ = false;
  delayLeft_.reset();
  if (!clip_) return;
  if (seconds > 0) {
    delayLeft_ = seconds;
    return;
  }
  StartVoice();
}

void AudioSource::StartVoice() {
  const int data = clip_->deviceClip();
  if (!data) {
    Log::Warning("AudioSource: cannot play " + clip_->path());
    return;
  }
  voice_ = AudioDevice::Current().Start({data, clip_->path(), loop_, false, Gain(1), CurrentLowPass()});
}

void AudioSource::Pause() {
  if (paused_ || !isPlaying()) return;
  paused_ = true;
  // During a delay there is no voice yet, and the flag alone holds the countdown in Update.
  if (voice_) AudioDevice::Current().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_) AudioDevice::Current().SetPaused(voice_, false);
}

void AudioSource::Stop() {
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.Stop(voice_);
  for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
  voice_ = 0;
  oneShots_.clear();
  delayLeft_.reset();
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  return delayLeft_.has_value() || (voice_ && AudioDevice::Current().IsPlaying(voice_));
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!clip) return;
  const int data = clip->deviceClip();
  if (!data) {
    Log::Warning("AudioSource: cannot play " + clip->path());
    return;
  }
  // An id of 0 means nothing started, so there is no voice to keep.
  if (const int voice = AudioDevice::Current().Start({data, clip->path(), false, true, Gain(volumeScale), CurrentLowPass()}))
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::ApplyLowPass(std::optional<float> cutoffHz) {
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.SetLowPass(voice_, cutoffHz);
  for (const OneShot& shot : oneShots_) device.SetLowPass(shot.voice, cutoffHz);
}

std::optional<float> AudioSource::CurrentLowPass() const {
  const auto* filter = gameObject().GetComponent<AudioLowPassFilter>();
  if (!filter || !filter->enabled()) return std::nullopt;
  return filter->cutoffFrequency();
}

void AudioSource::ApplyGain() {
  AudioDevice& device = AudioDevice::Current();
  if (voice_) device.SetGain(voice_, Gain(1));
  // Each shot keeps its own scale so the gain can be worked out afresh: volume 0.5 with scale 0.4
  // gives 0.2.
  for (const OneShot& shot : oneShots_) device.SetGain(shot.voice, Gain(shot.scale));
}

void AudioSource::Update() {
  AudioDevice& device = AudioDevice::Current();
  std::erase_if(oneShots_, [&device](const OneShot& shot) {
    if (device.IsPlaying(shot.voice)) return false;
    // The voice has ended by itself, but Stop still lets the device forget its id.
    device.Stop(shot.voice);
    return true;
  });
  if (!delayLeft_ || paused_) return;
  *delayLeft_ -= Time::unscaledDeltaTime();
  if (*delayLeft_ > 0) return;
  // Cleared before the start, so a clip that cannot be loaded is not tried again each frame.
  delayLeft_.reset();
  StartVoice();
}

void AudioSource::Configure(const Params& params) {
  if (const std::string clip = params.name("clip", "clip"); !clip.empty()) {
    clip_ = AudioClip::Load(clip);
    if (!clip_) Log::Warning("AudioSource: no clip at " + clip);
  }
  loop_ = params.value("loop", loop_);
  setVolume(params.value("volume", volume_));
  mute_ = params.value("mute", mute_);
}

}  // namespace engine
