#pragma once
// The working parts of a room view that runs on its own (the farm, the kitchen, the
// studio): the room's "Ctr" object under the map's environment, and in it the groups of
// slots ("Hud", "Monks", "Output", ...) whose children stand one per field or bench.

#include <string_view>

namespace engine {
class GameObject;
}

// The room's "Ctr" object; none when the map, its environment or the object is missing.
engine::GameObject* RoomViewCtr(int roomId);
// Child `index` of the group named `group` under `ctr`; none when any of them is missing.
engine::GameObject* RoomViewSlot(engine::GameObject* ctr, const char* group, int index);
// Shows or hides the part at `path` below `root` (nothing when there is no root); a part
// that is not there is a fault of the room's scene and is logged, naming the root.
void ShowRoomViewPart(engine::GameObject* root, std::string_view path, bool shown);
