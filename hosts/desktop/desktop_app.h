#pragma once
// The game in a window: SDL and its libraries, the window and its renderer, the game's
// start-up as the headless host does it, then either the frame loop at the target frame
// rate or a screenshot after a number of game seconds.
#include "hosts/desktop/desktop_options.h"

namespace temple::desktop {

// The exit status: 0, or 1 after a failure it has reported.
int RunDesktop(const DesktopOptions& options);

}  // namespace temple::desktop
