#pragma once
// A duty post's widget: hidden while the post is empty; its time on duty with the
// speed-up button while a monk works; the mark to collect once he has finished.
#include "screens/hud/hud_countdown_widget.h"

class DutyData;

using HudTower = HudCountdownWidget<DutyData>;
