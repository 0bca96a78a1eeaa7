#pragma once
// What the player is told when progress cannot be saved: a short line in the game's
// language naming the cause. Its own small table, apart from the design's text tables.
#include <string>

#include "engine/prefs.h"
#include "frame/localization/localization.h"

// Fault None stands for a cause outside the store (a record that could not be written).
std::string SaveFailureNotice(Localization::LanguageType language, engine::Prefs::Fault fault);
