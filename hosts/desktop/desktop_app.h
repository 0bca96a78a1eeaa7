#pragma once
// The game in a window: SDL and its libraries, the window and its renderer, the game's
// start-up as the headless host does it, then either the frame loop at the target frame
// rate or a screenshot after a number of game seconds.
#include <filesystem>
#include <string>

#include "hosts/desktop/desktop_options.h"

namespace temple::desktop {

// The exit status: 0; 1 after a failure it has reported; 2 when no display is reached; 3
// when progress could not be saved.
int RunDesktop(const DesktopOptions& options);

// What to run instead when no window can be opened.
std::string NoWindowAdvice(const std::filesystem::path& dataDir);

}  // namespace temple::desktop
