#pragma once
// Keyframes of one value of a bone (a rotation, an offset, a scale) over an animation's
// run, at times given as fractions of the run (0 at its start, 1 at its end), so that a
// figure's own animation length sets the pace. Between two keys the value moves by the
// animation's easing; before the first key it holds the first, after the last the last.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Easing { Smooth, Linear, Step };

struct Keyframe {
  float time = 0;
  std::array<float, 2> value{};
};

class Timeline {
 public:
  // Keys as [time, value] or [time, x, y], times rising within 0..1. With one value per
  // key and two wanted, the value serves for both (a uniform scale). None, with the
  // fault in `error`, when the keys are malformed.
  static std::optional<Timeline> FromJson(const nlohmann::json& keys, int components, std::string& error);

  std::array<float, 2> Sample(float phase, Easing easing) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
