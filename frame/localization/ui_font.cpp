/*
 * Takes the font name from the parameters; a missing "useFont" keeps it.
 */
#include "frame/localization/ui_font.h"

#include <nlohmann/json.hpp>

#include "engine/params.h"


void UIFont::Configure(const engine::Params& params) { UseFont = params.value("useFont", UseFont); }
