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
    : owner_(owner), movement_(std::make_unique<Movement>(owner)) {}

void BehaviourWithMovement::PlayMovingActionType() { owner_.SetAnimatorController(AnimatorControllerType::walk); }

void BehaviourWithMovement::SetPathNodes(std::vector<engine::Vector3> pathNodes) {
  pathNodes_ = std::move(pathNodes);
  currentNodeIndex_ = 0;
  isArrive_ = false;
  SetNode(0);
}

void BehaviourWithMovement::SetPathNodes(std::vector<engine::Vector3> pathNodes, ArriveCallback arriveInCallBack) {
  arriveInCallBack_ = std::move(arriveInCallBack);
  SetPathNodes(std::move(pathNodes));
}

void BehaviourWithMovement::Behave() {
  if (!isArrive_) {
    PlayMovingActionType();
    if (Reached(owner_.transform().position(), currentNode_)) {
      NextNode();
    } else {
      movement_->Move();
    }
    return;
  }
  ArriveIn();
  // The callback may start another walk on this very behaviour: call a copy.
  if (ArriveCallback arrived = arriveInCallBack_) arrived();
}

void BehaviourWithMovement::NextNode() {
  if (currentNodeIndex_ < static_cast<int>(pathNodes_.size()) - 1) {
    ++currentNodeIndex_;
  } else {
    isArrive_ = true;
  }
  SetNode(currentNodeIndex_);
}

void BehaviourWithMovement::SetNode(int index) {
  // A walk on an empty path has nowhere to go: it has arrived where it stands.
  if (pathNodes_.empty()) {
    isArrive_ = true;
    return;
  }
  currentNode_ = pathNodes_[static_cast<size_t>(index)];
  movement_->Destination = currentNode_;
  owner_.ChangeVertical(currentNode_.y - owner_.transform().position().y > 0);
}
