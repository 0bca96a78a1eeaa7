#pragma once
// The sound player's class-wide state, shared by its source files.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "platform/sound/sound_base_info.h"

class RXSound2D;

struct SoundState {
  engine::Handle<RXSound2D> instance;
  std::optional<std::string> languageFolder;
  std::map<std::string, int> soundIds;
  std::map<std::string, int> soundOrderIds;
  std::string lastPlayingBgMusicName;
  std::optional<SoundBaseInfo> lastPlayingBgInfo;
  std::optional<bool> muteSoundEffect;
  std::optional<bool> muteBackground;

  static SoundState& Get();
};

// "Audio/" + the game language's name + "/", worked out at the first clip load.
const std::string& SoundLanguageFolder();
// The ":"-joined clip names of a record; an empty text is one empty name.
std::vector<std::string> SoundClipNames(const std::string& names);
// One name at random, uniformly.
std::string PickRandomClipName(const std::string& names);
