#pragma once
// A visitor's behaviours, all made with the manager and kept with the figure while it
// goes back to the pool and out again: waiting in a room's line, playing at a room's
// point, walking (the street, the door, the way out) and, in the guest rooms, the walk
// over the room's board to its bed.
#include "simulation/figures/behaviour.h"
#include "simulation/figures/behaviour_with_movement.h"
#include "simulation/figures/line_up_to_door.h"
#include "simulation/figures/play_in_room.h"
#include "simulation/figures/play_in_tile_room.h"

class Customer;

class CustomerBehaviourMgr : public EntityBehaviourMgr {
 public:
  explicit CustomerBehaviourMgr(Customer& owner);

  void Behave() override;
  // 0: playing in a room; 2: walking; nothing else.
  IBehaviour* BehaviourdMatchup(int behaveType) override;

  void LineUpToDoor() { m_curBehaviour = &m_behaviour_lineUpToDoor; }
  // The guest-room stay, over the room's board.
  void PlayInTileRoom() { m_curBehaviour = &m_behaviour_playInTileRoom; }

  PlayInRoom& playInRoom() { return m_behaviour_playInRoom; }
  JustMoveCustomer& justMove() { return m_behaviour_justMove; }
  ::PlayInTileRoom& playInTileRoom() { return m_behaviour_playInTileRoom; }

 private:
  Customer& m_owner;
  ::LineUpToDoor m_behaviour_lineUpToDoor;
  PlayInRoom m_behaviour_playInRoom;
  JustMoveCustomer m_behaviour_justMove;
  ::PlayInTileRoom m_behaviour_playInTileRoom;
};
