/*
 * Loads named animation curves from a resource folder on first use and keeps them in one static
 * list. Lookups go through that list and so trigger the load themselves; Reset empties it, and the
 * next lookup reads the files again.
 */
#include "frame/scene_helpers/tween_curve_utils.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"
#include "frame/common/extensions.h"

engine::AnimationCurve AnimationCurveAsset::ToCurve(const AnimationCurveAsset* asset) {
  if (asset == nullptr) return engine::AnimationCurve::Linear(0, 0, 1, 1);
  return asset->curve;
}

std::shared_ptr<AnimationCurveAsset> AnimationCurveAsset::FromCurve(engine::AnimationCurve curve) {
  auto asset = std::make_shared<AnimationCurveAsset>();
  asset->curve = std::move(curve);
  return asset;
}

const std::vector<std::shared_ptr<AnimationCurveAsset>>& TweenCurveUtils::CurveAssets() {
  // If no file gave a curve, the list stays empty and each call reads the folder again.
  if (!Extensions::IsEmpty(curveAssets_)) return curveAssets_;
  for (const std::string& path : engine::Resources::ListFolder(kFolder)) {
    std::string why;
    const nlohmann::json* file = engine::Resources::LoadJson(path, &why);
    try {
      // Thrown so that an unreadable file reaches the same log line as a malformed one, and the
      // loop goes on.
      if (file == nullptr) throw std::invalid_argument(why);
      if (!file->is_object() || !file->contains("keys")) throw std::invalid_argument("no \"keys\"");
      auto asset = AnimationCurveAsset::FromCurve(engine::AnimationCurve::FromJson(file->at("keys")));
      // Cuts the folder and its separator: "AnimationCurves/jump" becomes "jump".
      asset->name = path.substr(kFolder.size() + 1);
      curveAssets_.push_back(std::move(asset));
    } catch (const std::exception& failure) {
      engine::Log::Error(path + ": not a curve: " + failure.what());
    }
  }
  return curveAssets_;
}

std::shared_ptr<AnimationCurveAsset> TweenCurveUtils::Get(std::string_view name) {
  for (const auto& asset : CurveAssets()) {
    if (asset->name == name) return asset;
  }
  return nullptr;
}

std::optional<engine::AnimationCurve> TweenCurveUtils::GetCurve(std::string_view name) {
  const auto asset = Get(name);
  if (!asset) return std::nullopt;
  return asset->curve;
}

void TweenCurveUtils::Reset() { curveAssets_.clear(); }
