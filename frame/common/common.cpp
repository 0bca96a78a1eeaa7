/*
 * Turns a sound key into a playing clip. The short overloads look up the key's row and pass its
 * settings to the full PlaySoundEffect, which draws a clip name, applies the row's exclusion
 * lists, finds the clip and hands it to RXSound2D. A tracked effect leaves its id in s_soundIds,
 * and the calls that take a key to query, stop, pause or resume go through that map to their
 * counterparts by id. The exclusion lists use the same map.
 */
#include "frame/common/common.h"

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/resources.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"
#include "frame/settings/setting_asset.h"
#include "platform/sound/background_music_key.h"
#include "platform/sound/rx_sound2d.h"
#include "platform/sound/sound_state.h"
#include "platform/sound/voice.h"
#include "tables/sound_template.h"

namespace {

const std::string& LanguageFolder() {
  if (!Common::s_localization_audio_path) {
    Common::s_localization_audio_path =
        Common::s_default_audio_path + std::string(engine::Device::LanguageName(CurrentSettingAsset().Language)) + "/";
  }
  return *Common::s_localization_audio_path;
}

const SoundTemplate* RowOf(std::string_view soundKey) {
  const SoundTemplate* row = SoundTemplate::Tem(soundKey);
  if (row == nullptr) Debuger::LogWarning("not found SoundEffect key:" + std::string(soundKey));
  return row;
}

// A key's last effect id, or none for a key never played.
const int* LastId(std::string_view soundKey) {
  const auto it = Common::s_soundIds.find(soundKey);
  return it == Common::s_soundIds.end() ? nullptr : &it->second;
}

// An effect plays again and again (a coin's chime at every tap): its clip is looked for
// and read once and kept, by resource root (a test's fixtures) and path, and so is a path
// found without one.
engine::AudioClipRef KeptClip(const std::string& path) {
  static std::map<std::string, engine::AudioClipRef> kept;
  const std::string key = engine::Resources::Root().string() + "|" + path;
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  return kept.emplace(key, engine::AudioClip::Load(path)).first->second;
}

}  // namespace

int Common::PlaySoundEffect(std::string_view soundKey) {
  // Checked before the row lookup, so with effects off an unknown key logs no warning. The full
  // overload checks again for callers that reach it directly.
  if (!Voice::GetVoice()) return -1;
  const SoundTemplate* row = RowOf(soundKey);
  if (row == nullptr) return -1;
  return PlaySoundEffect(soundKey, row->Delay, row->IsLoop, row->Volume, false, row);
}

void Common::PlaySoundEffectOneShot(std::string_view soundKey) {
  if (!Voice::GetVoice()) return;
  if (const SoundTemplate* row = RowOf(soundKey)) PlaySoundEffect(soundKey, row->Delay, row->IsLoop, row->Volume, true, row);
}

int Common::PlaySoundEffect(std::string_view soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                            const SoundTemplate* st) {
  if (!Voice::GetVoice()) return -1;
  if (st == nullptr) st = RowOf(soundKey);
  if (st == nullptr) return -1;

  // Drawn once per call, so both folders below are searched for the same clip name.
  const std::string clipName = PickRandomClipName(std::string(st->Name));
  if (clipName.empty()) {
    Debuger::LogWarning("没有指定的音效资源-播放失败:" + std::string(soundKey));
    return -1;
  }
  // Refusal is decided before anything is stopped, so a sound turned away here leaves the others
  // playing. Both lists hold sound keys and see only each key's last tracked id: a key played
  // solely as a one-shot neither blocks this sound nor gets stopped by it.
  if (!st->MutexSoundID.empty()) {
    for (const std::string& other : GameCommon::StringToList_comma(st->MutexSoundID)) {
      if (IsPlaySoundEffect(other)) {
        Debuger::Log("播放声音失败[被互斥掉了!]: " + std::string(soundKey));
        return -1;
      }
    }
  }
  if (!st->MutexAndStopSoundID.empty()) {
    for (const std::string& other : GameCommon::StringToList_comma(st->MutexAndStopSoundID)) StopSoundEffect(other);
  }

  const std::string languagePath = LanguageFolder() + clipName;
  const std::string commonPath = s_default_audio_path + clipName;
  // For a clip named "tap" this tries "Audio/<language name>/tap", then "Audio/tap". KeptClip
  // remembers misses too, so a clip present only in the common folder costs one failed load, not
  // one per play.
  engine::AudioClipRef clip = KeptClip(languagePath);
  if (!clip) clip = KeptClip(commonPath);
  if (!clip) {
    Debuger::LogWarning("未找到  Audio Clip :" + languagePath + " 和 " + commonPath);
    return -1;
  }

  SoundBaseInfo info;
  info.Key = clipName;
  info.Name = clipName;
  info.Volume = volume;
  // A one-shot returns -1 even when it was handed to the player, and it ignores delay and isLoop.
  // With no id stored, it cannot be stopped or paused by key.
  if (bOneShot) {
    RXSound2D::PlayEffectOneShot(clip, info);
    return -1;
  }
  info.Delay = delay;
  info.IsLoop = isLoop;
  const int id = RXSound2D::PlayEffect(clip, info);
  if (id == -1) return -1;
  // Replaces the key's earlier id. If a key plays as 7 and again as 8, StopSoundEffect with the
  // key reaches only 8; 7 can be addressed only by its id. A failed play returns above and keeps
  // the old entry.
  s_soundIds[std::string(soundKey)] = id;
  return id;
}

// Ids stay in the map after a sound ends, so the player is asked whether the last one still runs.
bool Common::IsPlaySoundEffect(std::string_view soundKey) {
  const int* id = LastId(soundKey);
  return id != nullptr && IsPlaySoundEffect(*id);
}
bool Common::IsPlaySoundEffect(int soundId) { return RXSound2D::IsPlaying(soundId); }

void Common::StopSoundEffect(std::string_view soundKey) {
  if (const int* id = LastId(soundKey)) StopSoundEffect(*id);
}
void Common::StopSoundEffect(int soundId) { RXSound2D::StopEffect(soundId, true); }

void Common::PauseEffect(std::string_view soundKey) {
  if (const int* id = LastId(soundKey)) PauseEffect(*id);
}
void Common::PauseEffect(int soundId) { RXSound2D::PauseEffect(soundId); }

void Common::ResumeEffect(std::string_view soundKey) {
  if (const int* id = LastId(soundKey)) ResumeEffect(*id);
}
void Common::ResumeEffect(int soundId) { RXSound2D::ResumeEffect(soundId); }

void Common::PlayBackground(std::string_view key) { PlayBackgroundByKey(std::string(key)); }
