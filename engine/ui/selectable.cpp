#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

namespace engine {

void Selectable::Configure(const nlohmann::json& params) { interactable_ = params.value("interactable", interactable_); }

}  // namespace engine
