/*
 * Each frame runs the figure's current behaviour, then sets both skeletons back to normal speed.
 * State changes arrive through SetAnimatorController, which picks a looping animation for each
 * side, while ChangeVertical decides which side is visible. The two are independent: most states
 * change what plays and leave visibility alone. The recorded state also acts as a filter, since
 * asking for it again does nothing.
 */
#include "simulation/figures/entity.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/skeleton_animation.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"

void Entity::Configure(const engine::Params& params) {
  params.reference("m_animator", animator_);
  params.reference("m_animator_back", animator_back_);
  params.reference("MyHudTrs", MyHudTrs);
}

void Entity::Update() {
  if (!IsBehaviourStop && myBehaviourMgr_) myBehaviourMgr_->Behave();
  // This runs even while the behaviour is stopped, so a time scale set elsewhere lasts only until
  // the next update.
  if (engine::SkeletonAnimation* front = animator_.get()) front->setTimeScale(1);
  if (engine::SkeletonAnimation* back = animator_back_.get()) back->setTimeScale(1);
}

engine::Transform* Entity::HudAnchor() const {
  engine::GameObject* anchor = MyHudTrs.get();
  return anchor ? &anchor->transform() : nullptr;
}

void Entity::ChangeVertical(bool isUp) {
  engine::SkeletonAnimation* front = animator_.get();
  engine::SkeletonAnimation* back = animator_back_.get();
  if (!back) {
    if (front) front->gameObject().SetActive(true);
    return;
  }
  back->gameObject().SetActive(isUp);
  if (front) front->gameObject().SetActive(!isUp);
}

// The recorded state is not touched, so a later SetAnimatorController with that same state returns
// early and leaves this animation playing.
void Entity::ShowFrontLooping(const std::string& animation) {
  if (engine::SkeletonAnimation* back = animator_back_.get()) back->gameObject().SetActive(false);
  if (engine::SkeletonAnimation* front = animator_.get()) {
    front->gameObject().SetActive(true);
    GameCommon::ShowSkeletonAnimation(*front, animation, true);
  }
}

// A skeleton is dereferenced unchecked when its name is not empty, so callers must first make sure
// it exists, as SetAnimatorController does.
void Entity::PlayLooping(const char* front, const char* back) {
  if (*front) GameCommon::ShowSkeletonAnimation(*animator_, front, true);
  if (*back) GameCommon::ShowSkeletonAnimation(*animator_back_, back, true);
}

void Entity::SetAnimatorController(AnimatorControllerType type) {
  using State = AnimatorControllerType;
  if (type == State::None) {
    Debuger::LogError("宁设置的是空值");
    return;
  }
  if (type == curAnimatorControllerType_) return;
  // Recorded before the skeleton check: a figure lacking either side still carries the new state,
  // though no animation is started.
  curAnimatorControllerType_ = type;
  if (!animator_ || !animator_back_) return;
  animator_->setTimeScale(1);
  animator_back_->setTimeScale(1);
  switch (type) {
    case State::Idle: PlayLooping("actor_idle", "actor_idle_b"); break;
    case State::walk:
    case State::Run: PlayLooping("actor_walk", "actor_walk_b"); break;
    case State::Play: SetAnimatorCtrIfPlay(); break;
    case State::CarRun: PlayLooping("zou", ""); break;
    case State::Sit: PlayLooping("actor_sit", "actor_sit_b"); break;
    case State::sleep: PlayLooping("actor_sleep", "actor_sleep_b"); break;
    case State::farm:
      PlayLooping("actor_farm", "");
      // The farm state has no back animation, so the back is hidden; ChangeVertical(true) shows it
      // again.
      animator_back_->gameObject().SetActive(false);
      break;
    case State::workbench:
      PlayLooping("actor_make", "");
      animator_back_->gameObject().SetActive(false);
      break;
    default: break;  // recorded only
  }
}
