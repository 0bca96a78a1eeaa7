#pragma once
// Starts the background music of a sound-table key, as the game's sound facade does: one
// of the row's ":"-joined clips at random with the row's delay, loop flag and volume, and
// immediate linear fades. Nothing when the music switch is off or the key has no row.
#include <string>

void PlayBackgroundByKey(const std::string& soundKey);
