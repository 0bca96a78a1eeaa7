#pragma once
// The monk figures of room 4, first version: there are no figures yet, so there is
// nothing to show. The figures and their HUD widgets come with the room.
#include "engine/component.h"

class Room4Mgr : public engine::Component {
 public:
  void FlushMonks(bool isAwake);
};
