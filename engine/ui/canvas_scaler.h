#pragma once
// Scales a canvas with the screen: the canvas keeps a reference resolution's width
// (match 0), height (match 1) or a blend of the two in log space, as phones of other
// shapes need.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  // The game's rule: keep the width on screens as narrow as 9:16 or narrower, else the
  // height.
  static float MatchFor(int screenWidth, int screenHeight);

  // "referenceResolution": [w, h], "match": 0..1.
  void Configure(const Params& params) override;

  Vector2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vector2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match);

  // Screen pixels per canvas unit.
  float ScaleFactor(int screenWidth, int screenHeight) const;

 private:
  Vector2 referenceResolution_ = kReferenceResolution;
  float match_ = 0;
};

}  // namespace engine
