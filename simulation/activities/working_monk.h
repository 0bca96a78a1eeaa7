#pragma once
// A monk placed at his work in a room view (a field, a workbench): a fresh copy of his
// figure under the slot, without a tap area of its own, standing still in the pose of
// the work with his front to the player. Null when the monk has no figure.
#include "simulation/figures/animator_controller_type.h"

namespace engine {
class GameObject;
}

engine::GameObject* PlaceWorkingMonk(engine::GameObject& slot, int monkId, AnimatorControllerType pose);
// Removes the figures under a slot, last first.
void ClearWorkingMonks(engine::GameObject& slot);
