// The sound player's effect channels: started from a clip, addressed by effect id or by
// sound key, recycled when idle; and the positional effects on any object.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_fades.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/source_fades.h"

namespace {

// An idle channel: its sound is over, it is not paused and it started long enough ago.
bool IsIdle(const PlayingEffectInfo& channel, float now) {
  // A channel that has lost its source is not idle, because it has nothing to reuse;
  // CheckIdleChannels collects those by a test of its own.
  const engine::AudioSource* source = channel.Source.get();
  // The minimum age keeps a channel that has only just been started from being taken over. One
  // started at 5.0 seconds is still refused at 5.05 and may be reused at 5.2 if its sound is over.
  return source && !source->isPlaying() && !channel.IsPause && now - channel.StartTime > RXSound2D::EFFECT_MIN_PLAY_TIME;
}

// A key leads to one id only, so an earlier sound under the same key cannot be reached this way.
// None is returned when the key is unknown or when its id has since been recycled or removed.
PlayingEffectInfo* TrackedByKey(const std::string& key) {
  const auto& ids = SoundState::Get().soundIds;
  const auto it = ids.find(key);
  return it == ids.end() ? nullptr : RXSound2D::FindEffect(it->second);
}

// The list keeps the order of the object's components, and that order is what audioSourceIndex
// counts in the positional effects.
std::vector<engine::AudioSource*> SourcesOf(engine::GameObject& object) {
  std::vector<engine::AudioSource*> sources;
  for (const auto& component : object.components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) sources.push_back(source);
  return sources;
}

}  // namespace

// Takes over the idle channel with the lowest id, or adds a source when there is none, and files
// it under a new id. If 1025 is idle and 1026 is playing, the next sound gets id 1027 on the
// source of 1025, and 1025 is no longer found.
int RXSound2D::PlayNewEffect(const AudioClipRef& clip, const SoundBaseInfo& info) {
  const float now = engine::Time::realtimeSinceStartup();
  PlayingEffectInfo channel;
  bool reused = false;
  for (auto it = allEffectDict_.begin(); it != allEffectDict_.end(); ++it)
    if (IsIdle(it->second, now)) {
      // The id is the map's key, so the channel is moved out, erased and added again under its new
      // id. Callers still holding the old id then reach nothing instead of controlling a
      // stranger's sound. Its source and its pool mark move with it.
      channel = std::move(it->second);
      allEffectDict_.erase(it);
      reused = true;
      break;
    }
  if (!reused) {
    channel.Source = gameObject().AddComponent<engine::AudioSource>()->handle<engine::AudioSource>();
    channel.IsPause = false;
    // Counted before the new channel is added: with none or one tracked it joins the pool, with
    // two or more it is an extra that is destroyed once stopped or found idle.
    channel.IsInPool = static_cast<int>(allEffectDict_.size()) < EFFECT_SOURCE_POOL_SIZE;
  }
  channel.SoundInfo = info;
  channel.StartTime = now;
  channel.KeyEffectId = ++lastEffectId_;
  engine::AudioSource& source = *channel.Source;
  source.setLoop(info.IsLoop);
  StartSourceWithFadeIn(source, clip, info);
  allEffectDict_.emplace(channel.KeyEffectId, std::move(channel));
  return lastEffectId_;
}

// A pool channel stays in the map under its id with its source ready for reuse, while an extra
// loses both its source and its entry. An unknown id is ignored, which lets a late fade end call
// this after the channel has been recycled.
void RXSound2D::StopChannelNow(int effectId) {
  const auto it = allEffectDict_.find(effectId);
  if (it == allEffectDict_.end()) return;
  if (engine::AudioSource* source = it->second.Source.get()) {
    // Cancelled first, so that no fade goes on working on a source that is stopped or about to be
    // destroyed.
    SoundFades::Cancel(source);
    source->Stop();
    // A stopped pool channel holds on to no clip while it waits for reuse.
    source->setClip(nullptr);
    if (!it->second.IsInPool) engine::World::Destroy(source);
  }
  if (!it->second.IsInPool) allEffectDict_.erase(it);
}

void RXSound2D::DoStopEffect(int effectId, bool isImmediate) {
  const auto it = allEffectDict_.find(effectId);
  if (it == allEffectDict_.end()) return;
  // With the pause mark left on, IsIdle would keep refusing a stopped pool channel and it could
  // not be reused.
  it->second.IsPause = false;
  engine::AudioSource* source = it->second.Source.get();
  // Without a source there is nothing to fade, so the entry is dealt with at once.
  if (isImmediate || !source) {
    StopChannelNow(effectId);
    return;
  }
  // The fade may end after the player is gone, so its callback holds a handle and tests it. It
  // also keeps the id rather than the iterator, which an erase in the meantime would invalidate.
  engine::Handle<RXSound2D> self = handle<RXSound2D>();
  FadeSourceOut(*source, it->second.SoundInfo, [self, effectId] {
    if (self) self->StopChannelNow(effectId);
  });
}

void RXSound2D::CheckIdleChannels() {
  // The pool holds two channels, so with fewer than three tracked nothing is collected, not even
  // an idle extra.
  if (allEffectDict_.size() < 3) return;
  const float now = engine::Time::realtimeSinceStartup();
  std::vector<int> idle;
  // The ids are gathered first because erasing inside this loop would invalidate its iterator. A
  // channel without a source goes whether it is in the pool or not; one with a source goes only if
  // it is an idle extra.
  for (const auto& [id, channel] : allEffectDict_)
    if (!channel.Source || (!channel.IsInPool && IsIdle(channel, now))) idle.push_back(id);
  for (int id : idle) {
    if (engine::AudioSource* source = allEffectDict_[id].Source.get()) engine::World::Destroy(source);
    allEffectDict_.erase(id);
  }
}

int RXSound2D::PlayEffect(const AudioClipRef& clip, const SoundBaseInfo& info) {
  RXSound2D* player = Instance();
  if (!player || MuteSoundEffect()) return -1;
  return player->PlayNewEffect(clip, info);
}

int RXSound2D::PlayEffect(const std::string& clipName, const SoundBaseInfo& info) {
  // The clip is loaded before the mute switch is tested, so a missing clip is logged even while
  // effects are muted.
  const AudioClipRef clip = LoadAudioClip(clipName);
  if (!clip) {
    engine::Log::Warning("RXSound2D: not found audio clip " + clipName);
    return -1;
  }
  return PlayEffect(clip, info);
}

void RXSound2D::PlayEffectOneShot(const AudioClipRef& clip, const SoundBaseInfo& info) {
  RXSound2D* player = Instance();
  if (!player || !player->music() || MuteSoundEffect() || !clip) return;
  // A one-shot plays through the music source and takes no channel, so it has no id to stop or
  // pause it by.
  player->music()->PlayOneShot(clip, info.Volume);
}

void RXSound2D::PlayEffectOneShot(const std::string& clipName, const SoundBaseInfo& info) {
  if (!Instance() || MuteSoundEffect()) return;
  const AudioClipRef clip = LoadAudioClip(clipName);
  if (!clip) {
    engine::Log::Warning("RXSound2D: not found audio clip " + clipName);
    return;
  }
  PlayEffectOneShot(clip, info);
}

void RXSound2D::StopEffect(int effectId, bool IsImmediate) {
  // A failed start answers -1, and that value can be passed here without effect.
  if (RXSound2D* player = Instance(); player && effectId >= 0) player->DoStopEffect(effectId, IsImmediate);
}

void RXSound2D::StopSoundEffect(int effectId) { StopEffect(effectId, true); }

void RXSound2D::StopAllEffect(bool isImmediate) {
  RXSound2D* player = Instance();
  if (!player) return;
  // The ids are copied first because stopping an extra erases it from the map that would otherwise
  // be walked.
  std::vector<int> ids;
  for (const auto& entry : player->allEffectDict_) ids.push_back(entry.first);
  for (int id : ids) player->DoStopEffect(id, isImmediate);
}

bool RXSound2D::IsPlaying(int effectId) {
  const PlayingEffectInfo* channel = FindEffect(effectId);
  return channel && channel->Source && channel->Source->isPlaying();
}

bool RXSound2D::IsPlaySoundEffect(int effectId) { return IsPlaying(effectId); }

void RXSound2D::PauseEffect(int effectId) {
  if (PlayingEffectInfo* channel = FindEffect(effectId); channel && channel->Source) {
    channel->Source->Pause();
    // A paused source does not count as playing, so this mark is what keeps IsIdle from giving the
    // channel to another sound.
    channel->IsPause = true;
  }
}

void RXSound2D::ResumeEffect(int effectId) {
  if (PlayingEffectInfo* channel = FindEffect(effectId); channel && channel->Source) {
    channel->Source->Play();
    channel->IsPause = false;
  }
}

// The pointer leads into the player's map. It stays valid while other channels come and go, but
// not once this one is recycled or erased, so it should not be kept across frames.
PlayingEffectInfo* RXSound2D::FindEffect(int effectId) {
  RXSound2D* player = Instance();
  if (!player) return nullptr;
  const auto it = player->allEffectDict_.find(effectId);
  return it == player->allEffectDict_.end() ? nullptr : &it->second;
}

bool RXSound2D::IsPlaySoundEffect(const std::string& key) {
  const PlayingEffectInfo* channel = TrackedByKey(key);
  return channel && channel->Source && channel->Source->isPlaying();
}

void RXSound2D::StopSoundEffect(const std::string& key) {
  const auto& ids = SoundState::Get().soundIds;
  // The stop is immediate, without the fade-out. An id whose channel is gone is ignored further
  // down, in DoStopEffect.
  if (const auto it = ids.find(key); it != ids.end()) StopSoundEffect(it->second);
}

void RXSound2D::PauseEffect(const std::string& key) {
  if (const PlayingEffectInfo* channel = TrackedByKey(key)) PauseEffect(channel->KeyEffectId);
}

void RXSound2D::ResumeEffect(const std::string& key) {
  if (const PlayingEffectInfo* channel = TrackedByKey(key)) ResumeEffect(channel->KeyEffectId);
}

PlayingEffectInfo* RXSound2D::GetAudioInfo(const std::string& key) { return TrackedByKey(key); }

void RXSound2D::PlaySoundEffect3D(engine::GameObject* object, const SoundBaseInfo& info, float minDis, float maxDis,
                                  int audioSourceIndex) {
  if (!object || audioSourceIndex < 0) return;
  const auto sources = SourcesOf(*object);
  // An index within the object's sources reuses that source, and the index just past them adds the
  // next one. On an object with one source, 0 takes it and 1 adds a second.
  engine::AudioSource* source = static_cast<int>(sources.size()) > audioSourceIndex
                                    ? sources[static_cast<std::size_t>(audioSourceIndex)]
                                    : object->AddComponent<engine::AudioSource>();
  const AudioClipRef clip = LoadAudioClip(PickRandomClipName(info.Name));
  // Called while the source still holds its old clip, which the next line replaces.
  ReleasePreviousClip(*source, clip);
  source->setClip(clip);
  source->setLoop(info.IsLoop);
  source->setVolume(info.Volume);
  source->setRolloff(engine::AudioRolloffMode::Linear, minDis, maxDis);
  source->PlayDelayed(info.Delay);
}

void RXSound2D::StopSoundEffect3D(engine::GameObject* object, int audioSourceIndex) {
  if (!object) return;
  const auto sources = SourcesOf(*object);
  // Here -1 means every source on the object; any other index outside the list stops nothing.
  if (audioSourceIndex == -1)
    for (engine::AudioSource* source : sources) source->Stop();
  else if (audioSourceIndex >= 0 && audioSourceIndex < static_cast<int>(sources.size()))
    sources[static_cast<std::size_t>(audioSourceIndex)]->Stop();
}
