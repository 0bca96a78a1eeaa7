/*
 * Turns a flat list of alternating keys and values into a started tween. SetData stores the pairs
 * in the hash, GetAnimData takes a tween from the pool and lets CopyValue write each value to the
 * field of its key, and ValueTo hands the result to StartAnim. Values travel as std::any, so their
 * types are checked only at that copy; a key or value of the wrong type is logged and left out.
 */
#include "frame/tween/anim_param_hash.h"

#include <string>

#include "engine/game_object.h"
#include "frame/debug/debuger.h"
#include "frame/singletons/heap_object_pool.h"

using engine::Vector2;
using engine::Vector3;

namespace {

void CopyValue(AnimData& tween, AnimParamType key, const std::any& value) {
  switch (key) {
    case AnimParamType::GameObj: {
      // The value must be a plain pointer, so a handle here counts as a wrong type; a null pointer
      // gives an empty handle.
      engine::GameObject* object = std::any_cast<engine::GameObject*>(value);
      tween.animGameObejct_ = object ? object->handle() : nullptr;
      break;
    }
    case AnimParamType::FromV3: tween.fromV3_ = std::any_cast<Vector3>(value); break;
    case AnimParamType::FromV2: tween.fromV2_ = std::any_cast<Vector2>(value); break;
    case AnimParamType::FromFloat: tween.fromFloat_ = std::any_cast<float>(value); break;
    case AnimParamType::ToV3: tween.toV3_ = std::any_cast<Vector3>(value); break;
    case AnimParamType::ToV2: tween.toV2_ = std::any_cast<Vector2>(value); break;
    case AnimParamType::ToFloat: tween.toFloat_ = std::any_cast<float>(value); break;
    case AnimParamType::DelayTime: tween.delayTime_ = std::any_cast<float>(value); break;
    case AnimParamType::AnimType: tween.animType_ = std::any_cast<AnimType>(value); break;
    case AnimParamType::Time: tween.totalTime_ = std::any_cast<float>(value); break;
    case AnimParamType::InteType: tween.interpolationType_ = std::any_cast<InterpType>(value); break;
    case AnimParamType::IsIgnoreTimeScale: tween.ignoreTimeScale_ = std::any_cast<bool>(value); break;
    case AnimParamType::PathType: tween.pathType_ = std::any_cast<PathType>(value); break;
    case AnimParamType::V3Control: tween.v3Contral_ = std::any_cast<std::vector<Vector3>>(value); break;
    case AnimParamType::floatControl: tween.floatContral_ = std::any_cast<std::vector<float>>(value); break;
    case AnimParamType::IsIncludeChild: tween.isChild_ = std::any_cast<bool>(value); break;
    case AnimParamType::IsLocal: tween.isLocal_ = std::any_cast<bool>(value); break;
    case AnimParamType::RepeatType: tween.repeatType_ = std::any_cast<RepeatType>(value); break;
    case AnimParamType::RepeatCount: tween.repeatCount_ = std::any_cast<int>(value); break;
    case AnimParamType::CustomMethodV3: tween.customMethodV3_ = std::any_cast<AnimCustomMethodVector3>(value); break;
    case AnimParamType::CustomMethodV2: tween.customMethodV2_ = std::any_cast<AnimCustomMethodVector2>(value); break;
    case AnimParamType::CustomMethodFloat:
      tween.customMethodFloat_ = std::any_cast<AnimCustomMethodFloat>(value);
      break;
    case AnimParamType::Space: tween.space_ = std::any_cast<float>(value); break;
    case AnimParamType::CallBack: tween.callBack_ = std::any_cast<AnimCallBack>(value); break;
    case AnimParamType::CallBackParams: tween.parameter_ = std::any_cast<AnimParameter>(value); break;
    case AnimParamType::FromColor:
    case AnimParamType::ToColor:
      break;
  }
}

}  // namespace

AnimSystem::AnimParamHash::AnimParamHash(const std::vector<std::any>& l_params) { SetData(l_params); }

AnimSystem::AnimParamHash& AnimSystem::AnimParamHash::SetData(const std::vector<std::any>& l_params) {
  clear();
  // Takes two entries at a time and ignores a last key without a value: of 5 entries, 0 to 3 make
  // two pairs and 4 is dropped. A repeated key keeps its last value.
  for (std::size_t i = 0; i + 1 < l_params.size(); i += 2) {
    // The pointer form gives null for a wrong type where the other form would throw.
    const auto* key = std::any_cast<AnimParamType>(&l_params[i]);
    if (key == nullptr) {
      Debuger::LogError("AnimParamHash: the entry at " + std::to_string(i) + " is not a parameter key");
      // The value beside it is skipped as well, so the later pairs stay aligned.
      continue;
    }
    (*this)[*key] = l_params[i + 1];
  }
  return *this;
}

std::shared_ptr<AnimData> AnimSystem::AnimParamHash::GetAnimData() const {
  std::shared_ptr<AnimData> tween = HeapObjectPool<AnimData>::GetObject();
  for (const auto& [key, value] : *this) {
    // Inside the loop, so that one wrong value costs only its own key.
    try {
      CopyValue(*tween, key, value);
    } catch (const std::bad_any_cast&) {
      Debuger::LogError("AnimParamHash: wrong value type for key " + std::to_string(static_cast<int>(key)));
    }
  }
  return tween;
}

AnimSystem::AnimPtr AnimSystem::ValueTo(const AnimParamHash& hash) { return StartAnim(hash.GetAnimData()); }
