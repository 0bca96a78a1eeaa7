/*
 * Loads the smallest text size per script from a JSON resource.
 */
#include "hosts/desktop/type_floors.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"

namespace temple::desktop {

TypeFloors LoadTypeFloors() {
  std::string missing;
  const nlohmann::json* type = engine::Resources::LoadJson(kTypeResource, &missing);
  if (!type || !type->is_object()) return {};
  // Absent keys fall back to 0, which means no floor; a value of the wrong type makes nlohmann
  // throw.
  const nlohmann::json smallest = type->value("smallestSize", nlohmann::json::object());
  return {smallest.value("han", 0), smallest.value("thai", 0), smallest.value("latin", 0)};
}

}  // namespace temple::desktop
