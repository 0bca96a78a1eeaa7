#pragma once
// What the desktop shows of the game on its window: the game's title in the game's
// language, as the text tables name it, and its icon from the style kit.
#include <SDL.h>

#include <string>

namespace temple::desktop {

// The title the text tables name the game by in the current language.
std::string GameTitle();
// The window's title and icon; an icon that cannot be read leaves SDL's own.
void ShowGameIdentity(SDL_Window* window);

}  // namespace temple::desktop
