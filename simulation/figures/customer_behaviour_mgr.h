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

  void LineUpToDoor() { curBehaviour_ = &behaviour_lineUpToDoor_; }
  // The guest-room stay, over the room's board.
  void PlayInTileRoom() { curBehaviour_ = &behaviour_playInTileRoom_; }

  PlayInRoom& playInRoom() { return behaviour_playInRoom_; }
  JustMoveCustomer& justMove() { return behaviour_justMove_; }
  ::PlayInTileRoom& playInTileRoom() { return behaviour_playInTileRoom_; }

 private:
  Customer& owner_;
  ::LineUpToDoor behaviour_lineUpToDoor_;
  PlayInRoom behaviour_playInRoom_;
  JustMoveCustomer behaviour_justMove_;
  ::PlayInTileRoom behaviour_playInTileRoom_;
};
