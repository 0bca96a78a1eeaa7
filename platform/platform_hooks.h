#pragma once
// What the platform services ask of the libraries above them. The game frame fills these
// in when its types are registered (RegisterFrameTypes), the screens the toast
// (RegisterScreensTypes), the content packs the sound clips (RegisterContentTypes); a
// platform test fills in fakes.
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/device.h"
#include "engine/hook.h"

struct PlatformHooks {
  // The language the game runs in: the settings asset's, stored by the start-up from the
  // device's. None reads as English.
  static inline engine::Hook<std::optional<engine::SystemLanguage>()> GameLanguage;
  // The player's star count once the game scene is set up; none before that.
  static inline engine::Hook<std::optional<int>()> LoadedStars;
  // The test-group assignment: at the first launch, and at every launch.
  static inline engine::Hook<void()> AbTestInstallInit;
  static inline engine::Hook<void()> AbTestLoginInit;
  // The configuration version the analytics reports carry.
  static inline engine::Hook<std::string()> ConfVersion;
  // A rewarded video was watched to its end; the save record counts it.
  static inline engine::Hook<void()> RewardedVideoEarned;
  // True while the save record cannot be read yet (before the save store has started):
  // the rewarded-video replies, which pay into it, wait meanwhile.
  static inline engine::Hook<bool()> SaveRecordPending;
  // The toast with the text of a text key, opened on an interface layer.
  static inline engine::Hook<void(const std::string& textKey, int layer)> ShowTip;
  // A sound clip by its path below the sub-game folder, from the content packs or, failing
  // them, the built-in resources (the resource facade's LoadByRelativePath).
  static inline engine::Hook<engine::AudioClipRef(const std::string& relativePath)> LoadClipByRelativePath;
  // The same from the sub-game pack alone (TryLoadByRelativePath, no tasks cleared).
  static inline engine::Hook<engine::AudioClipRef(const std::string& relativePath)> TryLoadClipByRelativePath;
};
