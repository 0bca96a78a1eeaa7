/*
 * Hands its object to one tween when it awakes; nothing here runs per frame.
 */
#include "frame/tween/shake.h"

#include <optional>

#include "frame/tween/anim_system.h"

void Shake::Awake() {
  AnimSystem::Rotate(&gameObject(), engine::Vector3{0, 0, 0}, {0, 0, 25}, 0.5f, 0, true, InterpType::Default, false,
                     RepeatType::PingPang, -1);
}
