#pragma once
// What the save store's wipe leaves in the preference store: the keys that belong to this
// install rather than to the player's game, which a new game must not reset.
#include <string_view>

bool KeptByTheWipe(std::string_view key);
