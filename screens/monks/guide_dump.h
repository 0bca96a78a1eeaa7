#pragma once
// What the tutorial shows now, for the headless host's "dump guide": the open step's key
// (0 between steps and after the tutorial), whether the pause between two steps is on,
// which parts of the step show, whether its line is still being typed and may be
// dismissed, the line and the hint, and the hole in screen pixels.
#include <nlohmann/json.hpp>

nlohmann::json GuideDump();
