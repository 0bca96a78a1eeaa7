#pragma once
// A monk's rest over his bed: the time left while he rests, and the way to wake him.
#include "screens/hud/hud_countdown_widget.h"

class MonkData;

using HudMonk = HudCountdownWidget<MonkData>;
