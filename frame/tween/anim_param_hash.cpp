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
      engine::GameObject* object = std::any_cast<engine::GameObject*>(value);
      tween.m_animGameObejct = object ? object->handle() : nullptr;
      break;
    }
    case AnimParamType::FromV3: tween.m_fromV3 = std::any_cast<Vector3>(value); break;
    case AnimParamType::FromV2: tween.m_fromV2 = std::any_cast<Vector2>(value); break;
    case AnimParamType::FromFloat: tween.m_fromFloat = std::any_cast<float>(value); break;
    case AnimParamType::ToV3: tween.m_toV3 = std::any_cast<Vector3>(value); break;
    case AnimParamType::ToV2: tween.m_toV2 = std::any_cast<Vector2>(value); break;
    case AnimParamType::ToFloat: tween.m_toFloat = std::any_cast<float>(value); break;
    case AnimParamType::DelayTime: tween.m_delayTime = std::any_cast<float>(value); break;
    case AnimParamType::AnimType: tween.m_animType = std::any_cast<AnimType>(value); break;
    case AnimParamType::Time: tween.m_totalTime = std::any_cast<float>(value); break;
    case AnimParamType::InteType: tween.m_interpolationType = std::any_cast<InterpType>(value); break;
    case AnimParamType::IsIgnoreTimeScale: tween.m_ignoreTimeScale = std::any_cast<bool>(value); break;
    case AnimParamType::PathType: tween.m_pathType = std::any_cast<PathType>(value); break;
    case AnimParamType::V3Control: tween.m_v3Contral = std::any_cast<std::vector<Vector3>>(value); break;
    case AnimParamType::floatControl: tween.m_floatContral = std::any_cast<std::vector<float>>(value); break;
    case AnimParamType::IsIncludeChild: tween.m_isChild = std::any_cast<bool>(value); break;
    case AnimParamType::IsLocal: tween.m_isLocal = std::any_cast<bool>(value); break;
    case AnimParamType::RepeatType: tween.m_repeatType = std::any_cast<RepeatType>(value); break;
    case AnimParamType::RepeatCount: tween.m_repeatCount = std::any_cast<int>(value); break;
    case AnimParamType::CustomMethodV3: tween.m_customMethodV3 = std::any_cast<AnimCustomMethodVector3>(value); break;
    case AnimParamType::CustomMethodV2: tween.m_customMethodV2 = std::any_cast<AnimCustomMethodVector2>(value); break;
    case AnimParamType::CustomMethodFloat:
      tween.m_customMethodFloat = std::any_cast<AnimCustomMethodFloat>(value);
      break;
    case AnimParamType::Space: tween.m_space = std::any_cast<float>(value); break;
    case AnimParamType::CallBack: tween.m_callBack = std::any_cast<AnimCallBack>(value); break;
    case AnimParamType::CallBackParams: tween.m_parameter = std::any_cast<AnimParameter>(value); break;
    case AnimParamType::FromColor:
    case AnimParamType::ToColor:
      break;
  }
}

}  // namespace

AnimSystem::AnimParamHash::AnimParamHash(const std::vector<std::any>& l_params) { SetData(l_params); }

AnimSystem::AnimParamHash& AnimSystem::AnimParamHash::SetData(const std::vector<std::any>& l_params) {
  clear();
  for (std::size_t i = 0; i + 1 < l_params.size(); i += 2) {
    const auto* key = std::any_cast<AnimParamType>(&l_params[i]);
    if (key == nullptr) {
      Debuger::LogError("AnimParamHash: the entry at " + std::to_string(i) + " is not a parameter key");
      continue;
    }
    (*this)[*key] = l_params[i + 1];
  }
  return *this;
}

std::shared_ptr<AnimData> AnimSystem::AnimParamHash::GetAnimData() const {
  std::shared_ptr<AnimData> tween = HeapObjectPool<AnimData>::GetObject();
  for (const auto& [key, value] : *this) {
    try {
      CopyValue(*tween, key, value);
    } catch (const std::bad_any_cast&) {
      Debuger::LogError("AnimParamHash: wrong value type for key " + std::to_string(static_cast<int>(key)));
    }
  }
  return tween;
}

AnimSystem::AnimPtr AnimSystem::ValueTo(const AnimParamHash& hash) { return StartAnim(hash.GetAnimData()); }
