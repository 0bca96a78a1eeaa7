// The sound player's music: one looping source, its fades, the duck and the muffle.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_fades.h"
#include "platform/sound/source_fades.h"
#include "platform/sound/sound_state.h"

namespace {

constexpr float kMuffleFrequency = 800.0f;
constexpr float kMuffleSeconds = 0.4f;

}  // namespace

// The pick comes before the check for music already playing, so repeating a request with several
// clips may change the music, while one with a single clip does not restart it.
void RXSound2D::PlayBackground(const SoundBaseInfo& info) { PlayBackgroundMusic(PickRandomClipName(info.Name), info); }

void RXSound2D::PlayBackgroundMusic(const std::string& clipName, const SoundBaseInfo& info) {
  SoundState& state = SoundState::Get();
  // Asking for the remembered clip again returns early, so a new volume or fade in the record is
  // not applied. StopBackgroundMusic clears the name, after which the same clip can start again.
  if (clipName == state.lastPlayingBgMusicName) return;
  PlayLoadedMusic(clipName, LoadAudioClip(clipName), info);
}

void RXSound2D::PlayLoadedMusic(const std::string& clipName, const AudioClipRef& clip, const SoundBaseInfo& info) {
  engine::Log::Info("PlayBackgroundMusic " + audioClipPathPrefix + clipName);
  // A missing clip leaves the music memory as it was: the current music plays on, and a later
  // request for this name is tried again.
  if (!clip) {
    engine::Log::Info("RXSound2D: not found audio clip " + clipName);
    return;
  }
  SoundState& state = SoundState::Get();
  state.lastPlayingBgMusicName = clipName;
  // Kept for StopBackgroundMusic, which takes its fade-out settings from the record the music was
  // started with.
  state.lastPlayingBgInfo = info;
  PlayBackgroundMusic(clip, info);
}

void RXSound2D::PlayBackgroundMusic(const AudioClipRef& clip, const SoundBaseInfo& info) {
  RXSound2D* player = Instance();
  if (!player || !player->music()) return;
  engine::AudioSource& music = *player->music();
  StartSourceWithFadeIn(music, clip, info);
  // Muted music is started all the same and runs silently, so SetMuteBackground(false) makes it
  // audible without a new start.
  if (MuteBackground()) music.setMute(true);
}

void RXSound2D::StopBackgroundMusic() {
  SoundState& state = SoundState::Get();
  RXSound2D* player = Instance();
  // Without a remembered record there are no fade settings to stop with, so the call does nothing.
  // A second stop in a row ends here too.
  if (!player || !player->music() || !state.lastPlayingBgInfo) return;
  // Cleared before the fade-out ends, so a request for the same clip during the fade is not taken
  // for a repeat.
  state.lastPlayingBgMusicName.clear();
  // Copied before the reset below destroys the remembered record, since the fade still needs it.
  const SoundBaseInfo info = *state.lastPlayingBgInfo;
  state.lastPlayingBgInfo.reset();
  // The fade's end may come after the source is destroyed, so the callback holds a handle and
  // tests it.
  engine::Handle<engine::AudioSource> music = player->bgAudioSource_;
  FadeSourceOut(*player->music(), info, [music] {
    if (music) music->Stop();
  });
}

void RXSound2D::PauseBackgroundMusic() {
  if (RXSound2D* player = Instance(); player && player->music()) player->music()->Pause();
}

void RXSound2D::ResumeBackgroundMusic() {
  if (RXSound2D* player = Instance(); player && player->music()) player->music()->UnPause();
}

// Plays whatever clip the source already holds; the remembered name and record are neither read
// nor changed.
void RXSound2D::PlayBackgroundMusic() {
  if (RXSound2D* player = Instance(); player && player->music()) player->music()->Play();
}

void RXSound2D::SetBackgroundMusicVolume(float volume) {
  if (RXSound2D* player = Instance(); player && player->music()) player->music()->setVolume(volume);
}

// Holds the music back in one of two ways: a volume set at once, or a low-pass filter whose cutoff
// slides down over time. RemoveBackgroundFade undoes either.
void RXSound2D::SetBackgroundFade(bool isUseVolume, float volume, float /*frequency*/) {
  RXSound2D* player = Instance();
  if (!player || !player->music()) {
    engine::Log::Warning("SetBackgroundFade instance is null");
    return;
  }
  engine::AudioSource& music = *player->music();
  if (isUseVolume) {
    // The volume before the duck is what RemoveBackgroundFade gives back, and the mark tells it
    // that there is one.
    player->currentVolume = music.volume();
    player->volumeDucked_ = true;
    music.setVolume(volume);
    return;
  }
  engine::GameObject& object = music.gameObject();
  auto* filter = object.GetComponent<engine::AudioLowPassFilter>();
  if (!filter) filter = object.AddComponent<engine::AudioLowPassFilter>();
  // A filter from an earlier call is reused, so its running fade is dropped first; otherwise two
  // fades would write the same cutoff.
  SoundFades::Cancel(filter);
  SoundFades::Fade fade;
  fade.owner = filter;
  engine::Handle<engine::AudioLowPassFilter> handle = filter->handle<engine::AudioLowPassFilter>();
  // The fade may outlive the filter. The getter then answers the target itself, which leaves no
  // distance to cover, and the setter does nothing.
  fade.get = [handle] { return handle ? handle->cutoffFrequency() : kMuffleFrequency; };
  fade.set = [handle](float hz) {
    if (handle) handle->setCutoffFrequency(hz);
  };
  // The cutoff goes from the filter's present value to 800 Hz in 0.4 seconds.
  fade.to = kMuffleFrequency;
  fade.duration = kMuffleSeconds;
  SoundFades::Start(std::move(fade));
}

void RXSound2D::RemoveBackgroundFade() {
  RXSound2D* player = Instance();
  if (!player || !player->music()) {
    engine::Log::Warning("RemoveBackgroundFade instance is null");
    return;
  }
  engine::AudioSource& music = *player->music();
  // Only a duck by volume has a volume to give back; without one the music stays as it is.
  if (player->volumeDucked_) {
    music.setVolume(player->currentVolume);
    player->volumeDucked_ = false;
  }
  if (auto* filter = music.gameObject().GetComponent<engine::AudioLowPassFilter>()) {
    // The fade is found by its owner, so it is cancelled while the filter still exists. Removing
    // the filter ends the muffle at once, with no slide back.
    SoundFades::Cancel(filter);
    engine::World::Destroy(filter);
  }
}
