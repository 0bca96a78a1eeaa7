#pragma once
// The window's part of the command line: both hosts' options (hosts/host_options.h), and
// the window's size when --screen gives none, fitted to the display.
#include "hosts/desktop/window_facts.h"
#include "hosts/host_options.h"

namespace temple::desktop {

using DesktopOptions = HostOptions;

// The game's own shape, a portrait phone's: what a window keeps when --screen gives none.
constexpr double kPortraitAspect = 9.0 / 16.0;

// A window of `aspect` (width over height) about 90 % of the display's usable height,
// narrower when the display is too narrow for that.
WindowSize FittedWindow(WindowSize usable, double aspect);

// The size of `aspect` nearest to what the player dragged the window to: the side they
// moved more sets the other.
WindowSize KeptAspect(WindowSize before, WindowSize dragged, double aspect);

}  // namespace temple::desktop
