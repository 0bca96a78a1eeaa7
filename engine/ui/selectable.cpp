/*
 * Reads whether the control may answer; a missing key changes nothing.
 */
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include "engine/params.h"

namespace engine {

void Selectable::Configure(const Params& params) { interactable_ = params.value("interactable", interactable_); }

}  // namespace engine
