#include "platform/sound/sound_state.h"

#include "engine/random.h"

SoundState& SoundState::Get() {
  static SoundState state;
  return state;
}

std::vector<std::string> SoundClipNames(const std::string& names) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at = names.find(':'); at != std::string::npos; at = names.find(':', from)) {
    out.push_back(names.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(names.substr(from));
  return out;
}

std::string PickRandomClipName(const std::string& names) {
  const auto all = SoundClipNames(names);
  return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}
