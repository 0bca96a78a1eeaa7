#pragma once
// A figure of the temple: a visitor, a monk or an animal. It is seen through a front and
// a back skeleton (either may be missing), carries an anchor for the HUD widgets over its
// head, and runs its behaviour manager's current behaviour every frame unless stopped.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "simulation/figures/animator_controller_type.h"
#include "simulation/figures/behaviour.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class Entity : public engine::Component {
 public:
  // Map units per second; set by whoever starts a walk.
  float Speed = 1.5f;
  engine::Handle<engine::SkeletonAnimation> animator_;
  engine::Handle<engine::SkeletonAnimation> animator_back_;
  // Where the figure's speech bubble and tap bar hang.
  engine::Handle<engine::GameObject> MyHudTrs;
  // The figure's kind: a visitor kind's key for visitors.
  std::string Id;
  AnimatorControllerType curAnimatorControllerType_ = AnimatorControllerType::Idle;
  // While set the figure stands still: its behaviour is not run.
  bool IsBehaviourStop = false;
  std::unique_ptr<EntityBehaviourMgr> myBehaviourMgr_;

  // Plays what the state stands for on both skeletons, from the set-up pose, looping; the
  // state already current is left playing.
  void SetAnimatorController(AnimatorControllerType type);
  // The playing animation of the state Play, which depends on the figure.
  virtual void SetAnimatorCtrIfPlay() {}
  virtual void Onclick() {}
  virtual void ResetData() {}
  // Shows the back and hides the front when heading up, the reverse otherwise; a figure
  // without a back always shows its front.
  virtual void ChangeVertical(bool isUp);
  // Hides the back and plays `animation` on the front for ever: a monk placed at his post
  // or at a meal faces the player, whatever he did before.
  void ShowFrontLooping(const std::string& animation);

  engine::Transform* HudAnchor() const;

  void Configure(const engine::Params& params) override;
  void Update() override;

 protected:
  // Both skeletons play these, looping, from their set-up poses; an empty name leaves
  // that skeleton as it is.
  void PlayLooping(const char* front, const char* back);
};
