#pragma once
// Small extension functions on scene objects, vectors and colours.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class ExpandMethod {
 public:
  // Changes the object's own active flag only when it differs.
  static void SetActiveOptimize(engine::GameObject* object, bool isActive);

  // Parts joined by "|", each number in its shortest text form.
  static std::string ToSaveString(engine::Vector3 v);
  static std::string ToSaveString(engine::Vector2 v);
  static std::string ToSaveString(engine::Color c);
  static std::string ToSaveString(const std::vector<std::string>& texts);

  // Turns in the ground plane by `angle` degrees, and the opposite turn.
  static engine::Vector3 Vector3RotateInXZ(engine::Vector3 dir, float angle);
  static engine::Vector3 Vector3RotateInXZ2(engine::Vector3 dir, float angle);
  // Turns `pos` about `center` in the ground plane by -`angle` degrees, keeping pos.y.
  static engine::Vector3 PostionRotateInXZ(engine::Vector3 pos, engine::Vector3 center, float angle);
  // Degrees between two unit directions, measured all the way round (0 to 360).
  static float GetRotationAngle(engine::Vector3 dir, engine::Vector3 aimDir);

  static void SetScale(engine::Transform& transform, engine::Vector3 scale, bool recursion);
  static void SetLayer(engine::GameObject* object, int layer);

  // Every particle effect of the object and its descendants, inactive ones included.
  static void RecursionPlay(engine::GameObject* object);
  static void RecursionStop(engine::GameObject* object);
  // Holds them where they stand; a later play resumes them.
  static void RecursionPause(engine::GameObject* object);

  // Cross-fades to the state unless the layer already plays it or heads for it.
  static void CustomCrossFade(engine::Animator& animator, std::string_view name, int layer, float time);
  // 1 outside a transition, else how far the current state is into its loop.
  static float GetCrossFadeProgress(const engine::Animator& animator, int layer);
};
