// The sound player's life, its mute switches, its listener and its clip loading.
#include "platform/sound/rx_sound2d.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/task.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/platform_hooks.h"
#include "platform/sound/master_volume.h"
#include "platform/sound/sound_fades.h"
#include "platform/sound/sound_state.h"

namespace {

constexpr const char* kMuteKey = "isSound2DMute";
constexpr const char* kMuteEffectKey = "isSound2DMuteSoundEffect";
constexpr const char* kMuteBackgroundKey = "isSound2DMuteBackground";

// The store is read once, on the first call with an empty cache; after that the cached value
// answers until a setter or a fresh SoundState replaces it. Only a stored 1 counts as on.
bool ReadSwitch(std::optional<bool>& cache, const char* key) {
  if (!cache) cache = engine::Prefs::GetInt(key) == 1;
  return *cache;
}

void StoreSwitch(const char* key, bool value) {
  engine::Prefs::SetInt(key, value ? 1 : 0);
  engine::Prefs::Save();
}

// Loops without an end of its own. The wait comes first, so the first check runs about a second
// after the start.
engine::Task EverySecond(std::function<void()> check) {
  for (;;) {
    co_await engine::WaitSeconds{1.0f};
    check();
  }
}

}  // namespace

// Built on first use and kept in SoundState, so a later change of the game's language shows only
// once that state is replaced. When the hooks give no language, English is used.
const std::string& SoundLanguageFolder() {
  auto& folder = SoundState::Get().languageFolder;
  if (!folder)
    folder = RXSound2D::audioClipPathPrefix + std::string(engine::Device::LanguageName(PlatformHooks::GameLanguage().value_or(engine::SystemLanguage::English))) +
             "/";
  return *folder;
}

RXSound2D::OnMuteDelegate RXSound2D::OnMuteCallback;

RXSound2D* RXSound2D::Instance() { return SoundState::Get().instance.get(); }

void RXSound2D::Awake() {
  SoundState& state = SoundState::Get();
  if (state.instance) return;  // a second player stays inert
  state.instance = handle<RXSound2D>();
  engine::AudioListener* listener = gameObject().GetComponent<engine::AudioListener>();
  // A listener already on the object is taken over, so the object does not end up with two.
  if (!listener) listener = gameObject().AddComponent<engine::AudioListener>();
  audioListener_ = listener->handle<engine::AudioListener>();
  // The mute switches outlive the process, so the stored values are applied here before any music
  // starts.
  MasterVolume::Set(Mute() ? 0.0f : 1.0f);
  engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
  source->setLoop(true);
  source->setMute(MuteBackground());
  bgAudioSource_ = source->handle<engine::AudioSource>();
}

// The task holds a raw pointer to the player, which is also given to the runner as the task's
// owner. A second, inert player runs this too, but its own channel map stays empty, so its check
// returns at once.
void RXSound2D::Start() {
  engine::TaskRunner::Start(EverySecond([this] { CheckIdleChannels(); }), this);
}

void RXSound2D::Update() {
  // Only the active player advances the shared fades; a second one would move them twice in a
  // frame. Unscaled time keeps fades running while the game's time is slowed or stopped.
  if (Instance() == this) SoundFades::Step(engine::Time::unscaledDeltaTime());
}

void RXSound2D::OnDestroy() {
  // The fades are shared, so the end of an inert player must not drop those of the active one.
  if (Instance() == this) SoundFades::Clear();
}

engine::AudioSource* RXSound2D::music() const { return bgAudioSource_.get(); }

// Unlike the two switches below, this one has no cache and reads the store on each call.
bool RXSound2D::Mute() { return engine::Prefs::GetInt(kMuteKey) == 1; }

// The store and the volume are changed before the callbacks, so a handler that asks Mute() gets
// the new value.
void RXSound2D::SetMute(bool value) {
  StoreSwitch(kMuteKey, value);
  MasterVolume::Set(value ? 0.0f : 1.0f);
  OnMuteCallback.Raise(value);
}

bool RXSound2D::MuteSoundEffect() { return ReadSwitch(SoundState::Get().muteSoundEffect, kMuteEffectKey); }

// Both the cache and the store are written; with the store alone, ReadSwitch would go on answering
// the old cached value. Effects already playing are left alone, since the switch is tested when
// one starts.
void RXSound2D::SetMuteSoundEffect(bool value) {
  SoundState::Get().muteSoundEffect = value;
  StoreSwitch(kMuteEffectKey, value);
}

bool RXSound2D::MuteBackground() { return ReadSwitch(SoundState::Get().muteBackground, kMuteBackgroundKey); }

void RXSound2D::SetMuteBackground(bool value) {
  SoundState::Get().muteBackground = value;
  StoreSwitch(kMuteBackgroundKey, value);
  // Without a player the switch is still stored, and Awake applies it to the music source it
  // creates.
  if (RXSound2D* player = Instance(); player && player->music()) player->music()->setMute(value);
}

void RXSound2D::RemoveAudioListener() {
  RXSound2D* player = Instance();
  if (!player || !player->audioListener_) return;
  engine::World::Destroy(player->audioListener_.get());
  // Cleared at once, so CreateAudioListener can add a new listener without waiting for the old one
  // to be gone.
  player->audioListener_ = nullptr;
}

void RXSound2D::CreateAudioListener() {
  RXSound2D* player = Instance();
  if (!player || player->audioListener_) return;
  player->audioListener_ =
      player->gameObject().AddComponent<engine::AudioListener>()->handle<engine::AudioListener>();
}

AudioClipRef RXSound2D::LoadAudioClip(const std::string& clipName) {
  // Until the game scene switches the player to the built-in resources, clips come
  // through the content packs' facade.
  const auto load = [](const std::string& path) {
    return isLoadFromResources ? engine::AudioClip::Load(path) : PlatformHooks::LoadClipByRelativePath(path);
  };
  // With the folder "Audio/X/", the clip "click" is tried as "Audio/X/click" and then as
  // "Audio/click". The result is empty when neither path has it.
  if (AudioClipRef clip = load(SoundLanguageFolder() + clipName)) return clip;
  return load(audioClipPathPrefix + clipName);
}

AudioClipRef RXSound2D::TryLoadAudioClip(const std::string& clipName) {
  if (AudioClipRef clip = PlatformHooks::TryLoadClipByRelativePath(SoundLanguageFolder() + clipName)) return clip;
  return PlatformHooks::TryLoadClipByRelativePath(audioClipPathPrefix + clipName);
}
