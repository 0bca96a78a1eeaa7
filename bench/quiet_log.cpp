// The benchmarks print their results, not the game's log: the games they start log to the
// file in their data folder only.
#include "engine/log.h"

namespace {

[[maybe_unused]] const bool kQuietLog = [] {
  engine::Log::SetOutputEnabled(false);
  return true;
}();

}  // namespace
