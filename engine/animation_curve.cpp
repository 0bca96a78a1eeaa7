/*
 * Keeps the keys sorted by time and turns a time into a value by blending the two neighbouring
 * keys. The factories all build through the sorting constructor, whose order Evaluate's binary
 * search depends on.
 */
#include "engine/animation_curve.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Keys with equal times keep their given order, which allows a step: the last of them governs
  // the stretch that follows.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Flat(float t0, float a, float t1, float b) {
  return AnimationCurve({{t0, a, 0, 0}, {t1, b, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float a, float t1, float b) {
  // From (0, 10) to (2, 20) the slope is 5. Equal times give 0 instead of a division by zero.
  const float slope = t1 != t0 ? (b - a) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, a, slope, slope}, {t1, b, slope, slope}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys) {
  if (!keys.is_array()) throw std::invalid_argument("curve keys must be an array");
  std::vector<CurveKey> read;
  for (const auto& key : keys) {
    if (!key.is_object() || !key.contains("time") || !key.contains("value") || !key["time"].is_number() ||
        !key["value"].is_number()) {
      throw std::invalid_argument("a curve key needs a numeric time and value");
    }
    CurveKey k{key["time"].get<float>(), key["value"].get<float>(), 0, 0};
    if (key.contains("inTangent")) k.inTangent = key["inTangent"].get<float>();
    if (key.contains("outTangent")) k.outTangent = key["outTangent"].get<float>();
    read.push_back(k);
  }
  return AnimationCurve(std::move(read));
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // With time strictly between the first and last key, next is neither begin nor end, so next - 1
  // is valid.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& k1 = *next;
  const CurveKey& k0 = *(next - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0) return k1.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // At s = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125. Slopes are per unit of time, so they
  // are multiplied by dt to match s.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
