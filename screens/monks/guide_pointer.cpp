/*
 * Reads the side from the component's parameters; a missing "from" counts as "above" and so is not
 * reported as an error.
 */
#include "screens/monks/guide_pointer.h"

#include <string>

#include "engine/log.h"
#include "engine/params.h"

void GuidePointer::Configure(const engine::Params& params) {
  Component::Configure(params);
  const std::string side = params.value<std::string>("from", "above");
  if (side == "below") {
    from = Side::Below;
  } else {
    if (side != "above") engine::Log::Error("GuidePointer: \"from\" is \"above\" or \"below\", not \"" + side + "\"");
    from = Side::Above;
  }
}
