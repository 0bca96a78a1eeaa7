#pragma once
// The retainer figures of room 12, first version: there are no figures yet, so there is
// nothing to show. The figures and their HUD widgets come with the room.
#include "engine/component.h"

class Room12Mgr : public engine::Component {
 public:
  void FlushMonks(bool isAwake);
};
