#pragma once
// The working parts of a room view that runs on its own (the farm, the kitchen, the
// studio): the room's "Ctr" object under the map's environment, and in it the groups of
// slots ("Hud", "Monks", "Output", ...) whose children stand one per field or bench.

namespace engine {
class GameObject;
}

// The room's "Ctr" object; none when the map, its environment or the object is missing.
engine::GameObject* RoomViewCtr(int roomId);
// Child `index` of the group named `group` under `ctr`; none when any of them is missing.
engine::GameObject* RoomViewSlot(engine::GameObject* ctr, const char* group, int index);
