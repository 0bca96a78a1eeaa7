/*
 * Stateless helpers for scene objects, save texts, ground-plane turns, particle effects and
 * animator fades. The recursive ones start with the object they are given and go down through its
 * children, and turning a position is built on turning a direction.
 */
#include "frame/debug/expand_method.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/effects/particle_effect.h"
#include "engine/figures/animator.h"
#include "engine/game_object.h"

void ExpandMethod::SetActiveOptimize(engine::GameObject* object, bool isActive) {
  if (object && object->activeSelf() != isActive) object->SetActive(isActive);
}

std::string ExpandMethod::ToSaveString(engine::Vector3 v) { return fmt::format("{}|{}|{}", v.x, v.y, v.z); }

std::string ExpandMethod::ToSaveString(engine::Vector2 v) { return fmt::format("{}|{}", v.x, v.y); }

std::string ExpandMethod::ToSaveString(engine::Color c) { return fmt::format("{}|{}|{}|{}", c.r, c.g, c.b, c.a); }

std::string ExpandMethod::ToSaveString(const std::vector<std::string>& texts) {
  return fmt::format("{}", fmt::join(texts, "|"));
}

// Turns x towards z: at 90 degrees (1, 0, 0) becomes (0, 0, 1), up to rounding. Vector3RotateInXZ2
// has the sine signs swapped and gives (0, 0, -1).
engine::Vector3 ExpandMethod::Vector3RotateInXZ(engine::Vector3 dir, float angle) {
  const float a = angle * engine::kDeg2Rad;
  return {dir.x * std::cos(a) - dir.z * std::sin(a), dir.y, dir.x * std::sin(a) + dir.z * std::cos(a)};
}

engine::Vector3 ExpandMethod::Vector3RotateInXZ2(engine::Vector3 dir, float angle) {
  const float a = angle * engine::kDeg2Rad;
  return {dir.x * std::cos(a) + dir.z * std::sin(a), dir.y, dir.z * std::cos(a) - dir.x * std::sin(a)};
}

engine::Vector3 ExpandMethod::PostionRotateInXZ(engine::Vector3 pos, engine::Vector3 center, float angle) {
  engine::Vector3 turned = center + Vector3RotateInXZ2(pos - center, angle);
  // Subtracting center.y and adding it back can round the height, so it is copied from pos.
  turned.y = pos.y;
  return turned;
}

float ExpandMethod::GetRotationAngle(engine::Vector3 dir, engine::Vector3 aimDir) {
  // Rounding can push the dot product of unit vectors just past ±1.
  const float cosine = std::clamp(engine::Vector3::Dot(dir, aimDir), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * engine::kRad2Deg;
  // acos only reaches 0 to 180, so the sign of the xz cross product picks the side: from (1, 0, 0)
  // to (0, 0, 1) gives 270, to (0, 0, -1) gives 90. For level directions this is the angle by
  // which Vector3RotateInXZ2 turns dir onto aimDir. At 0 and 180 the product tells no side, and
  // without the exemption 0 would come out as 360.
  if (angle != 0 && angle != 180 && dir.x * aimDir.z - dir.z * aimDir.x >= 0) return 360 - angle;
  return angle;
}

void ExpandMethod::SetScale(engine::Transform& transform, engine::Vector3 scale, bool recursion) {
  transform.setLocalScale(scale);
  if (!recursion) return;
  // Each level gets the same local scale, so sizes compound: with scale 2 a child ends up 4 times
  // as large and a grandchild 8 times.
  for (const auto& child : transform.gameObject().children()) SetScale(child->transform(), scale, true);
}

void ExpandMethod::SetLayer(engine::GameObject* object, int layer) {
  if (!object) return;
  object->setLayer(layer);
  for (const auto& child : object->children()) SetLayer(child.get(), layer);
}

namespace {

void ForEachEffect(engine::GameObject* object, void (engine::ParticleEffect::*action)()) {
  if (!object) return;
  for (engine::ParticleEffect* effect : object->GetComponentsInChildren<engine::ParticleEffect>(true)) (effect->*action)();
}

}  // namespace

void ExpandMethod::RecursionPlay(engine::GameObject* object) { ForEachEffect(object, &engine::ParticleEffect::Play); }

void ExpandMethod::RecursionStop(engine::GameObject* object) { ForEachEffect(object, &engine::ParticleEffect::Stop); }

void ExpandMethod::RecursionPause(engine::GameObject* object) { ForEachEffect(object, &engine::ParticleEffect::Pause); }

void ExpandMethod::CustomCrossFade(engine::Animator& animator, std::string_view name, int layer, float time) {
  if (animator.GetCurrentAnimatorStateInfo(layer).IsName(name)) return;
  // Checking the target state as well keeps a call repeated every frame from restarting a fade
  // already under way.
  if (animator.GetNextAnimatorStateInfo(layer).IsName(name)) return;
  animator.CrossFade(name, time, layer);
}

float ExpandMethod::GetCrossFadeProgress(const engine::Animator& animator, int layer) {
  if (!animator.IsInTransition(layer)) return 1;
  const float t = animator.GetCurrentAnimatorStateInfo(layer).normalizedTime;
  // Keeps the fraction only, so 2.25 gives 0.25.
  return t - std::floor(t);
}
