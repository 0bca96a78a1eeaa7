#pragma once
// The game's static facade over the platform services: sound effects and music by sound
// key (a clip of the key's row at random, its mutual-exclusion lists, clips from the
// language's sound folder first), reminder texts in the device language, the one-time
// rating prompt, and a few banner, interstitial, channel and notification queries.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class GameObject;
}
class SoundTemplate;

class Common {
 public:
  enum class AdsPosition { Top = 0, Bottom = 1 };

  // The effect id last returned by the sound player for each key played as a tracked effect.
  static inline std::map<std::string, int, std::less<>> s_soundIds;
  static inline const std::string s_default_audio_path = "Audio/";
  // "Audio/<language name>/", fixed by the first effect of the process.
  static inline std::optional<std::string> s_localization_audio_path;
  static inline AdsPosition s_lastAdPos = AdsPosition::Bottom;

  // The game's store page, named by the rating prompt.
  static std::string StorePageUrl();

  // The effect id, or -1: effects switched off, a key without a row, no clip, a mutually
  // exclusive sound playing, or effects muted in the player (each but the first logged).
  static int PlaySoundEffect(std::string_view soundKey);
  // `st` is the key's row when the caller has it, else null.
  static int PlaySoundEffect(std::string_view soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                             const SoundTemplate* st);
  static void PlaySoundEffectOneShot(std::string_view soundKey);

  // By key (its last effect id; a key never played is ignored) or by effect id.
  static bool IsPlaySoundEffect(std::string_view soundKey);
  static bool IsPlaySoundEffect(int soundId);
  static void StopSoundEffect(std::string_view soundKey);
  static void StopSoundEffect(int soundId);
  static void PauseEffect(std::string_view soundKey);
  static void PauseEffect(int soundId);
  static void ResumeEffect(std::string_view soundKey);
  static void ResumeEffect(int soundId);

  // The background music of a key, while the music switch is on.
  static void PlayBackground(std::string_view key);

  // The start-up's calls (common_startup.cpp).
  static void Reset(const std::string& languageName);
  // The reminder text of a key in the settings asset's language, English when that text
  // is empty; the empty text for a key without a row.
  static std::string GetString(const std::string& key);
  // Whether the distribution channel is an audit build ("TELECOM" or "AUDIT").
  static bool IsAuditPackage();

  // A copy of a resource template under `parent` whose texts named "@..." show the
  // reminder text of their name; none when there is no such template.
  static engine::GameObject* InstantiateDump(std::string_view path, engine::GameObject* parent);

  // The native rating prompt, at most once per install; true when it was asked for now.
  static bool ShowFirstTimeRate();
  // The notification permission request, at most once per install.
  static bool RegisterNotification();

  static bool IsMaxSDKInitialized();
  static void ShowBanner(AdsPosition adPos);
  static AdsPosition GetAdsLastPos() { return s_lastAdPos; }
  static engine::Vector2 GetAdsRealSize();
  static bool IsAdsReallyVisible();
  static void ShowInterstitial();
};
