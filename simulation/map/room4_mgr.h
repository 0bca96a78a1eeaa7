#pragma once
// The monks' dormitory (room 4): figure i is monk i + 1. Monks 6 to 10 sit and sleep on
// the far side of the platform, turned.
#include "simulation/map/monk_room_mgr.h"

class Room4Mgr : public MonkRoomMgr {
 public:
  Room4Mgr() : MonkRoomMgr(1, 1) {}

 protected:
  void ShowFree(Customer& figure, int index) override;
  void ShowResting(Customer& figure, int index) override;
};
