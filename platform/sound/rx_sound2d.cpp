#include "platform/sound/rx_sound2d.h"

#include "engine/prefs.h"
#include "platform/sound/master_volume.h"

RXSound2D::OnMuteDelegate RXSound2D::OnMuteCallback;

RXSound2D* RXSound2D::Instance() { return nullptr; }
void RXSound2D::PlayBackground(const SoundBaseInfo&) {}
void RXSound2D::PlayBackgroundMusic(const std::string&, const SoundBaseInfo&) {}
void RXSound2D::PlayBackgroundMusic(const AudioClipRef&, const SoundBaseInfo&) {}
void RXSound2D::PlayBackgroundMusic() {}
engine::Task RXSound2D::PlayBackgroundAsync(SoundBaseInfo) { co_return; }
void RXSound2D::StopBackgroundMusic() {}
void RXSound2D::PauseBackgroundMusic() {}
void RXSound2D::ResumeBackgroundMusic() {}
void RXSound2D::SetBackgroundMusicVolume(float) {}
void RXSound2D::SetBackgroundFade(bool, float, float) {}
void RXSound2D::RemoveBackgroundFade() {}
int RXSound2D::PlaySoundEffect(const SoundBaseInfo&) { return -1; }
int RXSound2D::PlaySoundEffect(const SoundBaseInfo&, int) { return -1; }
void RXSound2D::PlaySoundEffectOneShot(const SoundBaseInfo&) {}
engine::Task RXSound2D::PlaySoundEffectAsync(SoundBaseInfo, int) { co_return; }
int RXSound2D::PlayEffect(const AudioClipRef&, const SoundBaseInfo&) { return -1; }
int RXSound2D::PlayEffect(const std::string&, const SoundBaseInfo&) { return -1; }
void RXSound2D::PlayEffectOneShot(const AudioClipRef&, const SoundBaseInfo&) {}
void RXSound2D::PlayEffectOneShot(const std::string&, const SoundBaseInfo&) {}
void RXSound2D::StopEffect(int, bool) {}
void RXSound2D::StopSoundEffect(int) {}
void RXSound2D::StopAllEffect(bool) {}
bool RXSound2D::IsPlaying(int) { return false; }
bool RXSound2D::IsPlaySoundEffect(int) { return false; }
void RXSound2D::PauseEffect(int) {}
void RXSound2D::ResumeEffect(int) {}
PlayingEffectInfo* RXSound2D::FindEffect(int) { return nullptr; }
bool RXSound2D::IsPlaySoundEffect(const std::string&) { return false; }
void RXSound2D::StopSoundEffect(const std::string&) {}
void RXSound2D::PauseEffect(const std::string&) {}
void RXSound2D::ResumeEffect(const std::string&) {}
PlayingEffectInfo* RXSound2D::GetAudioInfo(const std::string&) { return nullptr; }
void RXSound2D::PlaySoundEffect3D(engine::GameObject*, const SoundBaseInfo&, float, float, int) {}
void RXSound2D::StopSoundEffect3D(engine::GameObject*, int) {}
bool RXSound2D::Mute() { return engine::Prefs::GetInt("isSound2DMute") == 1; }

void RXSound2D::SetMute(bool value) {
  engine::Prefs::SetInt("isSound2DMute", value ? 1 : 0);
  engine::Prefs::Save();
  MasterVolume::Set(value ? 0.0f : 1.0f);
  OnMuteCallback.Raise(value);
}
bool RXSound2D::MuteSoundEffect() { return false; }
void RXSound2D::SetMuteSoundEffect(bool) {}
bool RXSound2D::MuteBackground() { return false; }
void RXSound2D::SetMuteBackground(bool) {}
void RXSound2D::RemoveAudioListener() {}
void RXSound2D::CreateAudioListener() {}
AudioClipRef RXSound2D::LoadAudioClip(const std::string&) { return nullptr; }
engine::Task RXSound2D::LoadAudioClip(std::string, std::function<void(AudioClipRef)>) { co_return; }
void RXSound2D::Awake() {}
void RXSound2D::Start() {}
void RXSound2D::Update() {}
void RXSound2D::OnDestroy() {}
