// Effects started from a sound record: the choice among its clip names, the mutex lists,
// and the clip load with its warning.
#include <optional>

#include "engine/log.h"
#include "engine/random.h"
#include "platform/bridge/text_split.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_effect_choice.h"
#include "platform/sound/sound_state.h"

namespace {

// Returns a position that is valid for `count` names. A single name and an explicit index in range
// are settled before the play mode is read, and neither touches the remembered order; index -1
// therefore hands the choice to the play mode.
int ChooseIndex(const SoundBaseInfo& info, int count, int index) {
  if (count == 1) return 0;
  if (index >= 0 && index < count) return index;
  // The memory is per key, so records sharing a key share one order. A stored -1 counts as no
  // memory.
  auto& remembered = SoundState::Get().soundOrderIds;
  const auto it = remembered.find(info.Key);
  const bool hasLast = it != remembered.end() && it->second != -1;
  int chosen = 0;
  // Returns at once, leaving the remembered index as it was.
  if (info.PlayMode == "NormalRandom") return engine::Random::Range(0, count);
  if (info.PlayMode == "NoRepetitionRandom") {
    // A remembered index past the names (the record lost names) leaves every name open.
    const bool avoidLast = hasLast && it->second < count;
    chosen = engine::Random::Range(0, avoidLast ? count - 1 : count);
    // Drawing from one fewer and stepping over the last index keeps the odds equal. With 4 names
    // and last 1, draws 0, 1, 2 become 0, 2, 3.
    if (avoidLast && chosen >= it->second) ++chosen;
  } else {
    // Every other mode plays in turn from a random start. With 3 names, last 2 gives (2 + 1) % 3 =
    // 0.
    chosen = hasLast ? (it->second + 1) % count : engine::Random::Range(0, count);
  }
  remembered[info.Key] = chosen;
  return chosen;
}

}  // namespace

std::optional<std::string> ChooseSoundEffectClip(const SoundBaseInfo& info, int index) {
  const auto names = SoundClipNames(info.Name);
  const std::string& name = names[static_cast<std::size_t>(ChooseIndex(info, static_cast<int>(names.size()), index))];
  if (name.empty()) {
    engine::Log::Warning("没有指定的音效资源-播放失败:" + info.Key);
    return std::nullopt;
  }
  if (!info.MutexSoundID.empty())
    for (const std::string& key : SplitKeepingEmpty(info.MutexSoundID, ","))
      if (RXSound2D::IsPlaySoundEffect(key)) {
        engine::Log::Info("播放声音失败[被互斥掉了!]: " + info.Key);
        return std::nullopt;
      }
  // Reached only after the refusals above, so a refused effect stops nothing.
  if (!info.MutexAndStopSoundID.empty())
    for (const std::string& key : SplitKeepingEmpty(info.MutexAndStopSoundID, ",")) RXSound2D::StopSoundEffect(key);
  return name;
}

void WarnSoundClipNotFound(const std::string& name) {
  engine::Log::Warning("未找到  Audio Clip :" + SoundLanguageFolder() + name + " 和 " + RXSound2D::audioClipPathPrefix +
                       name);
}

namespace {

int PlayRecord(const SoundBaseInfo& info, bool oneShot, int index) {
  const auto name = ChooseSoundEffectClip(info, index);
  if (!name) return -1;
  const AudioClipRef clip = RXSound2D::LoadAudioClip(*name);
  if (!clip) {
    WarnSoundClipNotFound(*name);
    return -1;
  }
  if (oneShot) {
    RXSound2D::PlayEffectOneShot(clip, info);
    return -1;
  }
  const int id = RXSound2D::PlayEffect(clip, info);
  // A refused play leaves the key's earlier id in place; a new one replaces it.
  if (id != -1) SoundState::Get().soundIds[info.Key] = id;
  return id;
}

}  // namespace

int RXSound2D::PlaySoundEffect(const SoundBaseInfo& info) { return PlayRecord(info, false, -1); }
int RXSound2D::PlaySoundEffect(const SoundBaseInfo& info, int index) { return PlayRecord(info, false, index); }
void RXSound2D::PlaySoundEffectOneShot(const SoundBaseInfo& info) { PlayRecord(info, true, -1); }
