#pragma once
// A curve of keys with slopes, evaluated by cubic Hermite interpolation between the two
// keys around a time. Before the first key it holds the first value, after the last key
// the last value; without keys it is 0.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // Two keys with flat slopes: a + (b - a)(3s^2 - 2s^3) between them.
  static AnimationCurve Flat(float t0, float a, float t1, float b);
  // Two keys whose slopes are the line's own, so the curve is that straight line.
  static AnimationCurve Linear(float t0, float a, float t1, float b);
  // Keys read from [{"time":…, "value":…, "inTangent":…, "outTangent":…}, …] (slopes
  // default to 0). Throws std::invalid_argument for anything else.
  static AnimationCurve FromJson(const nlohmann::json& keys);

  const std::vector<CurveKey>& keys() const { return keys_; }
  float Evaluate(float time) const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
