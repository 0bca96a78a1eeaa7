#include "simulation/figures/entity.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/skeleton_animation.h"
#include "frame/common/game_common.h"
#include "frame/debug/debuger.h"

void Entity::Configure(const engine::Params& params) {
  params.reference("m_animator", m_animator);
  params.reference("m_animator_back", m_animator_back);
  params.reference("MyHudTrs", MyHudTrs);
}

void Entity::Update() {
  if (!IsBehaviourStop && m_myBehaviourMgr) m_myBehaviourMgr->Behave();
  if (engine::SkeletonAnimation* front = m_animator.get()) front->setTimeScale(1);
  if (engine::SkeletonAnimation* back = m_animator_back.get()) back->setTimeScale(1);
}

engine::Transform* Entity::HudAnchor() const {
  engine::GameObject* anchor = MyHudTrs.get();
  return anchor ? &anchor->transform() : nullptr;
}

void Entity::ChangeVertical(bool isUp) {
  engine::SkeletonAnimation* front = m_animator.get();
  engine::SkeletonAnimation* back = m_animator_back.get();
  if (!back) {
    if (front) front->gameObject().SetActive(true);
    return;
  }
  back->gameObject().SetActive(isUp);
  if (front) front->gameObject().SetActive(!isUp);
}

void Entity::ShowFrontLooping(const std::string& animation) {
  if (engine::SkeletonAnimation* back = m_animator_back.get()) back->gameObject().SetActive(false);
  if (engine::SkeletonAnimation* front = m_animator.get()) {
    front->gameObject().SetActive(true);
    GameCommon::ShowSkeletonAnimation(*front, animation, true);
  }
}

void Entity::PlayLooping(const char* front, const char* back) {
  if (*front) GameCommon::ShowSkeletonAnimation(*m_animator, front, true);
  if (*back) GameCommon::ShowSkeletonAnimation(*m_animator_back, back, true);
}

void Entity::SetAnimatorController(AnimatorControllerType type) {
  using State = AnimatorControllerType;
  if (type == State::None) {
    Debuger::LogError("宁设置的是空值");
    return;
  }
  if (type == m_curAnimatorControllerType) return;
  m_curAnimatorControllerType = type;
  if (!m_animator || !m_animator_back) return;
  m_animator->setTimeScale(1);
  m_animator_back->setTimeScale(1);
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
      m_animator_back->gameObject().SetActive(false);
      break;
    case State::workbench:
      PlayLooping("actor_make", "");
      m_animator_back->gameObject().SetActive(false);
      break;
    default: break;  // recorded only
  }
}
