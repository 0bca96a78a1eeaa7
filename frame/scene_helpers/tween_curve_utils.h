#pragma once
// Animation curves kept as named assets in the resource folder "AnimationCurves", one
// JSON file each: { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 2 }, ... ] }.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_curve.h"

struct AnimationCurveAsset {
  std::string name;
  engine::AnimationCurve curve;

  // The asset's curve; a missing asset gives the straight line from (0, 0) to (1, 1).
  static engine::AnimationCurve ToCurve(const AnimationCurveAsset* asset);
  static std::shared_ptr<AnimationCurveAsset> FromCurve(engine::AnimationCurve curve);
  const std::string& ToString() const { return name; }
};

class TweenCurveUtils {
 public:
  static constexpr std::string_view kFolder = "AnimationCurves";

  // Every curve asset of the folder, loaded when none are held yet; a file that is not a
  // curve is logged and left out.
  static const std::vector<std::shared_ptr<AnimationCurveAsset>>& CurveAssets();
  static std::shared_ptr<AnimationCurveAsset> Get(std::string_view name);
  static std::optional<engine::AnimationCurve> GetCurve(std::string_view name);
  // Forgets the loaded assets.
  static void Reset();

 private:
  static inline std::vector<std::shared_ptr<AnimationCurveAsset>> curveAssets_;
};
