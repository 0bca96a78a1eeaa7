/*
 * Works out how many screen pixels one canvas unit covers, from a reference resolution and a match
 * between width and height. Configure passes through the setters, so configured values meet the
 * same checks as values set from code.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/params.h"


namespace engine {

float CanvasScaler::MatchFor(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) return 0;
  // 0.5625 is 9/16: a 1080 by 2400 screen (0.45) yields 0, a 1536 by 2048 one (0.75) yields 1.
  return static_cast<float>(screenWidth) / static_cast<float>(screenHeight) <= 0.5625f ? 0.0f : 1.0f;
}

void CanvasScaler::Configure(const Params& params) {
  setReferenceResolution(params.vector2("referenceResolution", referenceResolution_));
  setMatchWidthOrHeight(params.value("match", match_));
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
  // ScaleFactor divides by both sides, so a bad value is refused and the previous resolution
  // stays.
  if (resolution.x <= 0 || resolution.y <= 0) {
    Log::Error("a reference resolution must be positive");
    return;
  }
  referenceResolution_ = resolution;
}

void CanvasScaler::setMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution_.x);
  const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution_.y);
  // For a 2160 by 1920 screen, reference 1080 by 1920 and match 0.5, the logs are 1 and 0, and the
  // factor is 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
