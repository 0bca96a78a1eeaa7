/*
 * Reads keyframes from JSON and interpolates between them. FromJson refuses empty lists and
 * falling times, and Sample relies on both: it reads the first and last key unchecked and searches
 * by time.
 */
#include "engine/figures/timeline.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

std::optional<Timeline> Timeline::FromJson(const nlohmann::json& keys, int components, std::string& error) {
  if (!keys.is_array() || keys.empty()) {
    error = "keys must be a list of [time, value...], not " + keys.dump();
    return std::nullopt;
  }
  Timeline timeline;
  for (const auto& key : keys) {
    const bool numbers = key.is_array() && std::all_of(key.begin(), key.end(), [](const auto& v) { return v.is_number(); });
    const size_t values = numbers ? key.size() - 1 : 0;
    if (!numbers || values < 1 || values > static_cast<size_t>(components)) {
      error = "a key must be [time, " + std::string(components == 1 ? "value" : "x, y") + "], not " + key.dump();
      return std::nullopt;
    }
    // The last value fills the second slot, so [0.5, 2] gives (2, 2) and [0.5, 2, 3] gives (2, 3).
    Keyframe frame{key[0].get<float>(), {key[1].get<float>(), key[values].get<float>()}};
    if (!(frame.time >= 0 && frame.time <= 1) || (!timeline.keys_.empty() && frame.time < timeline.keys_.back().time)) {
      error = "key times must rise from 0 to 1, not " + keys.dump();
      return std::nullopt;
    }
    timeline.keys_.push_back(frame);
  }
  return timeline;
}

std::array<float, 2> Timeline::Sample(float phase, Easing easing) const {
  if (phase <= keys_.front().time) return keys_.front().value;
  if (phase >= keys_.back().time) return keys_.back().value;
  // The first key later than the phase, so the key before it is at or before the phase. Of two
  // keys at the same time the later one counts, and the division below never meets a zero span.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), phase,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float t = (phase - a.time) / (b.time - a.time);
  if (easing == Easing::Step) t = 0;
  // Eases in and out: a quarter of the way gives 0.0625 * 2.5, about 0.156.
  if (easing == Easing::Smooth) t = t * t * (3 - 2 * t);
  return {a.value[0] + (b.value[0] - a.value[0]) * t, a.value[1] + (b.value[1] - a.value[1]) * t};
}

}  // namespace engine
