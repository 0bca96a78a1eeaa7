/*
 * Holds the one shared sound state, built on first use, and splits a record's joined clip names
 * for a random pick.
 */
#include "platform/sound/sound_state.h"

#include "engine/random.h"
#include "platform/bridge/text_split.h"

SoundState& SoundState::Get() {
  static SoundState state;
  return state;
}

std::vector<std::string> SoundClipNames(const std::string& names) { return SplitKeepingEmpty(names, ":"); }

std::string PickRandomClipName(const std::string& names) {
  const auto all = SoundClipNames(names);
  return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}
