#pragma once
// The side courtyard (room 12): figure i is retainer i + 11.
#include "simulation/map/monk_room_mgr.h"

class Room12Mgr : public MonkRoomMgr {
 public:
  Room12Mgr() : MonkRoomMgr(11, 2) {}

 protected:
  void ShowFree(Customer& figure, int index) override;
  void ShowResting(Customer& figure, int index) override;
};
