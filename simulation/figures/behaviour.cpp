/*
 * Makes a walking behaviour current by number, with the number resolved by the manager's own
 * BehaviourdMatchup.
 */
#include "simulation/figures/behaviour.h"

#include "simulation/figures/behaviour_with_movement.h"

void EntityBehaviourMgr::SwitchBehaveWithPath(int behaveType, std::vector<engine::Vector3> pathNodes) {
  auto* walking = dynamic_cast<BehaviourWithMovement*>(BehaviourdMatchup(behaveType));
  // The cast gives null both for an unknown number and for a behaviour that takes no path; the
  // path is then dropped.
  if (!walking) return;
  walking->SetPathNodes(std::move(pathNodes));
  curBehaviour_ = walking;
}

void EntityBehaviourMgr::SwitchBehaveWithPathAndCallback(int behaveType, std::vector<engine::Vector3> pathNodes,
                                                         ArriveCallback endCallBack) {
  auto* walking = dynamic_cast<BehaviourWithMovement*>(BehaviourdMatchup(behaveType));
  if (!walking) return;
  walking->SetPathNodes(std::move(pathNodes), std::move(endCallBack));
  curBehaviour_ = walking;
}
