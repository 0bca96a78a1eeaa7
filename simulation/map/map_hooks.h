#pragma once
// What the map calls in the parts that plug into it: the kitchen redraws its desks when a
// meal ends, the guest-room boards advance, and the figures pose the hall's monk. Each
// part fills its hooks in when its types are registered; an empty hook does nothing.
#include <string>

#include "engine/hook.h"

namespace engine {
class GameObject;
}

struct MapHooks {
  // The kitchen's eating desks, after one of them has ended its meal.
  static inline engine::Hook<void()> FlushDesk;
  // The guest-room boards, advanced every frame.
  static inline engine::Hook<void()> GameBoardUpdate;
  // The hall's monk figure shows only its front, playing the animation for ever.
  static inline engine::Hook<void(engine::GameObject& figure, const std::string& animation)> ShowHallMonkPose;
};
