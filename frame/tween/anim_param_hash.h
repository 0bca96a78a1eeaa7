#pragma once
// A tween described as a table from parameter keys to values, for AnimSystem::ValueTo.
// Values have the types of the tween's fields: GameObj a GameObject*, the times and
// spaces floats, the vectors engine vectors, the controls std::vector<Vector3> and
// std::vector<float>, the receivers and the callback their std::function types.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "frame/tween/anim_system.h"

class AnimSystem::AnimParamHash : public std::map<AnimParamType, std::any> {
 public:
  AnimParamHash() = default;
  // Alternating keys and values, a key at every even position.
  explicit AnimParamHash(const std::vector<std::any>& l_params);

  // Clears the table, then fills it as the constructor does.
  AnimParamHash& SetData(const std::vector<std::any>& l_params);

  // A pooled tween with the table's values copied into their fields (colour keys are
  // ignored); not yet initialised or started. A value of the wrong type is logged and left out.
  std::shared_ptr<AnimData> GetAnimData() const;
};
