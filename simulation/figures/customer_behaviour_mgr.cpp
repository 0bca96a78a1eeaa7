/*
 * Keeps a visitor's four behaviours as members, so curBehaviour_ points into the manager and owns
 * nothing.
 */
#include "simulation/figures/customer_behaviour_mgr.h"

#include "simulation/figures/customer.h"

CustomerBehaviourMgr::CustomerBehaviourMgr(Customer& owner)
    : owner_(owner), behaviour_lineUpToDoor_(owner), behaviour_playInRoom_(owner), behaviour_justMove_(owner), behaviour_playInTileRoom_(owner) {}

void CustomerBehaviourMgr::Behave() {
  if (curBehaviour_) curBehaviour_->Behave();
}

IBehaviour* CustomerBehaviourMgr::BehaviourdMatchup(int behaveType) {
  switch (behaveType) {
    case 0: return &behaviour_playInRoom_;
    case 2: return &behaviour_justMove_;
    // Lining up and the guest-room stay have no number; LineUpToDoor and PlayInTileRoom select
    // them directly.
    default: return nullptr;
  }
}
