#include "simulation/figures/behaviour_with_movement.h"

#include "engine/game_object.h"
#include "frame/math/easy_math.h"
#include "simulation/figures/entity.h"

namespace {

// The figure stands at the node when the two are nearly one point, depth set to height.
bool Reached(engine::Vector3 figure, engine::Vector3 node) {
  return EasyMath::IsApproximateVector3(EasyMath::TurnVector3For2DGame(figure), EasyMath::TurnVector3For2DGame(node));
}

}  // namespace

BehaviourWithMovement::BehaviourWithMovement(Entity& owner)
    : m_owner(owner), m_movement(std::make_unique<Movement>(owner)) {}

void BehaviourWithMovement::PlayMovingActionType() { m_owner.SetAnimatorController(AnimatorControllerType::walk); }

void BehaviourWithMovement::SetPathNodes(std::vector<engine::Vector3> pathNodes) {
  m_pathNodes = std::move(pathNodes);
  m_currentNodeIndex = 0;
  m_isArrive = false;
  SetNode(0);
}

void BehaviourWithMovement::SetPathNodes(std::vector<engine::Vector3> pathNodes, ArriveCallback arriveInCallBack) {
  m_arriveInCallBack = std::move(arriveInCallBack);
  SetPathNodes(std::move(pathNodes));
}

void BehaviourWithMovement::Behave() {
  if (!m_isArrive) {
    PlayMovingActionType();
    if (Reached(m_owner.transform().position(), m_currentNode)) {
      NextNode();
    } else {
      m_movement->Move();
    }
    return;
  }
  ArriveIn();
  // The callback may start another walk on this very behaviour: call a copy.
  if (ArriveCallback arrived = m_arriveInCallBack) arrived();
}

void BehaviourWithMovement::NextNode() {
  if (m_currentNodeIndex < static_cast<int>(m_pathNodes.size()) - 1) {
    ++m_currentNodeIndex;
  } else {
    m_isArrive = true;
  }
  SetNode(m_currentNodeIndex);
}

void BehaviourWithMovement::SetNode(int index) {
  // A walk on an empty path has nowhere to go: it has arrived where it stands.
  if (m_pathNodes.empty()) {
    m_isArrive = true;
    return;
  }
  m_currentNode = m_pathNodes[static_cast<size_t>(index)];
  m_movement->Destination = m_currentNode;
  m_owner.ChangeVertical(m_currentNode.y - m_owner.transform().position().y > 0);
}
