#pragma once
// The 2D sound player: one looping music source, effect channels addressed by an effect
// id (from 1025), fades with named eases, three mute switches in the preference store,
// a low-pass muffle for the music, and clips loaded from the language folder first.
// Almost everything is class-wide and acts on the one active player; without one,
// nothing touches a source and the operation answers -1, false or none.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"
#include "platform/bridge/handler_list.h"
#include "platform/sound/playing_effect_info.h"
#include "platform/sound/sound_base_info.h"

namespace engine {
class AudioListener;
class AudioSource;
class GameObject;
}  // namespace engine

using AudioClipRef = engine::AudioClipRef;

class RXSound2D : public engine::Component {
 public:
  static constexpr int EFFECT_SOURCE_POOL_SIZE = 2;
  static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;
  static inline const std::string audioClipPathPrefix = "Audio/";
  // While false clips would come through the content packs; the game sets it before the
  // first music.
  static inline bool isLoadFromResources = false;

  using OnMuteDelegate = HandlerList<bool /*isMute*/>;
  static OnMuteDelegate OnMuteCallback;

  static RXSound2D* Instance();

  // Music
  static void PlayBackground(const SoundBaseInfo& info);
  static void PlayBackgroundMusic(const std::string& clipName, const SoundBaseInfo& info);
  static void PlayBackgroundMusic(const AudioClipRef& clip, const SoundBaseInfo& info);
  static void PlayBackgroundMusic();
  static engine::Task PlayBackgroundAsync(SoundBaseInfo info);
  static void StopBackgroundMusic();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void SetBackgroundMusicVolume(float volume);
  static void SetBackgroundFade(bool isUseVolume, float volume, float frequency);
  static void RemoveBackgroundFade();

  // Effects from a record
  static int PlaySoundEffect(const SoundBaseInfo& info);
  static int PlaySoundEffect(const SoundBaseInfo& info, int index);
  static void PlaySoundEffectOneShot(const SoundBaseInfo& info);
  static engine::Task PlaySoundEffectAsync(SoundBaseInfo info, int index);

  // Effects from a clip
  static int PlayEffect(const AudioClipRef& clip, const SoundBaseInfo& info);
  static int PlayEffect(const std::string& clipName, const SoundBaseInfo& info);
  static void PlayEffectOneShot(const AudioClipRef& clip, const SoundBaseInfo& info);
  static void PlayEffectOneShot(const std::string& clipName, const SoundBaseInfo& info);

  // Effects by id
  static void StopEffect(int effectId, bool IsImmediate);
  static void StopSoundEffect(int effectId);
  static void StopAllEffect(bool isImmediate);
  static bool IsPlaying(int effectId);
  static bool IsPlaySoundEffect(int effectId);
  static void PauseEffect(int effectId);
  static void ResumeEffect(int effectId);
  static PlayingEffectInfo* FindEffect(int effectId);

  // Effects by sound key (its last effect id)
  static bool IsPlaySoundEffect(const std::string& key);
  static void StopSoundEffect(const std::string& key);
  static void PauseEffect(const std::string& key);
  static void ResumeEffect(const std::string& key);
  static PlayingEffectInfo* GetAudioInfo(const std::string& key);

  // Positional effects on any object: no mute gate, no id
  static void PlaySoundEffect3D(engine::GameObject* object, const SoundBaseInfo& info, float minDis, float maxDis,
                                int audioSourceIndex);
  static void StopSoundEffect3D(engine::GameObject* object, int audioSourceIndex);

  // Mute switches
  static bool Mute();
  static void SetMute(bool value);
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool value);
  static bool MuteBackground();
  static void SetMuteBackground(bool value);

  static void RemoveAudioListener();
  static void CreateAudioListener();

  // The language folder's clip, then the common folder's: from the built-in resources once
  // isLoadFromResources is set, through the content packs' facade before.
  static AudioClipRef LoadAudioClip(const std::string& clipName);
  // The same two paths from the sub-game pack alone, whatever isLoadFromResources says.
  static AudioClipRef TryLoadAudioClip(const std::string& clipName);
  static engine::Task LoadAudioClip(std::string clipName, std::function<void(AudioClipRef)> onLoaded);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The named music's last step: the log line, then the music memory and the play, or the
  // not-found line when there is no clip.
  static void PlayLoadedMusic(const std::string& clipName, const AudioClipRef& clip, const SoundBaseInfo& info);
  int PlayNewEffect(const AudioClipRef& clip, const SoundBaseInfo& info);
  void DoStopEffect(int effectId, bool isImmediate);
  void StopChannelNow(int effectId);
  void CheckIdleChannels();
  engine::AudioSource* music() const;

  engine::Handle<engine::AudioListener> audioListener_;
  engine::Handle<engine::AudioSource> bgAudioSource_;
  int lastEffectId_ = 1024;
  // By effect id; ids only grow, so this order is the order the channels were tracked in.
  std::map<int, PlayingEffectInfo> allEffectDict_;
  float currentVolume = 0;
  bool volumeDucked_ = false;
};
