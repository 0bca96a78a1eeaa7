#pragma once
// The style kit's smallest sizes per script, from its data file (StyleKit/type under the
// assets). Asset folders without it (test fixtures) keep every text at its own size.
#include "hosts/desktop/text_fit.h"

namespace temple::desktop {

inline constexpr const char* kTypeResource = "StyleKit/type";

TypeFloors LoadTypeFloors();

}  // namespace temple::desktop
