/*
 * Hands the whole motion to one tween begun at Awake and keeps no state.
 */
#include "frame/tween/arrow_script.h"

#include <optional>

#include "frame/tween/anim_system.h"

void ArrowScript::Awake() {
  AnimSystem::Move(&gameObject(), engine::Vector3{0, 3.3f, 0}, {0, 2.8f, 0}, 0, 0.5f, true, InterpType::Default, false,
                   RepeatType::PingPang, -1);
}
