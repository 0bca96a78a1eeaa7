#include "simulation/figures/customer_behaviour_mgr.h"

#include "simulation/figures/customer.h"

CustomerBehaviourMgr::CustomerBehaviourMgr(Customer& owner)
    : m_owner(owner), m_behaviour_lineUpToDoor(owner), m_behaviour_playInRoom(owner), m_behaviour_justMove(owner), m_behaviour_playInTileRoom(owner) {}

void CustomerBehaviourMgr::Behave() {
  if (m_curBehaviour) m_curBehaviour->Behave();
}

IBehaviour* CustomerBehaviourMgr::BehaviourdMatchup(int behaveType) {
  switch (behaveType) {
    case 0: return &m_behaviour_playInRoom;
    case 2: return &m_behaviour_justMove;
    default: return nullptr;
  }
}
