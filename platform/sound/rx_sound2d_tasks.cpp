// The sound player's per-frame tasks: a clip load that waits for the audio data, and the
// music and effect plays built on it.
#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "engine/task.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_effect_choice.h"
#include "platform/sound/sound_state.h"

// Takes the name and callback by value because the coroutine can outlive the caller's arguments
// across frames. The callback, if given, runs once on either path, with null when there is no
// clip.
engine::Task RXSound2D::LoadAudioClip(std::string clipName, std::function<void(AudioClipRef)> onLoaded) {
  const AudioClipRef clip = LoadAudioClip(clipName);
  if (!clip) {
    if (onLoaded) onLoaded(nullptr);
    co_return;
  }
  if (clip->loadState() != engine::AudioDataLoadState::Loaded) {
    clip->LoadAudioData();
    engine::Log::Info("Try Loading Data: " + std::string(engine::LoadStateName(clip->loadState())) +
                      "  name: " + clipName);
  }
  while (clip->loadState() == engine::AudioDataLoadState::Loading) co_await engine::NextFrame{};
  if (onLoaded) onLoaded(clip);
}

engine::Task RXSound2D::PlayBackgroundAsync(SoundBaseInfo info) {
  const std::string name = PickRandomClipName(info.Name);
  // Music already playing under this name goes on undisturbed, and no load is begun.
  if (name == SoundState::Get().lastPlayingBgMusicName) co_return;
  AudioClipRef clip;
  // The lambda writes to a local by reference. That holds because this coroutine stays suspended,
  // with its locals alive, until the inner task has finished.
  co_await engine::WaitTask(LoadAudioClip(name, [&clip](AudioClipRef loaded) { clip = std::move(loaded); }));
  PlayLoadedMusic(name, clip, info);
}

engine::Task RXSound2D::PlaySoundEffectAsync(SoundBaseInfo info, int index) {
  // The mutex check and the stopping of other effects happen here, before the wait for audio data.
  const auto name = ChooseSoundEffectClip(info, index);
  if (!name) co_return;
  AudioClipRef clip;
  co_await engine::WaitTask(LoadAudioClip(*name, [&clip](AudioClipRef loaded) { clip = std::move(loaded); }));
  if (!clip) {
    WarnSoundClipNotFound(*name);
    co_return;
  }
  if (const int id = PlayEffect(clip, info); id != -1) SoundState::Get().soundIds[info.Key] = id;
}
