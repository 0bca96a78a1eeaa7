#pragma once
// A tap inside a room view that handles its own taps (the farm, the kitchen, the
// studio): a tap of this frame that is not over the interface nor ends a camera drag,
// while that room's view is shown, cast from the room's camera against one layer.
// Returns the number the hit object is named by; none for no tap, no hit or a name that
// is not a number from 1 to `highest` (logged).
#include <optional>

std::optional<int> RoomViewTap(int roomId, int layer, int highest);
