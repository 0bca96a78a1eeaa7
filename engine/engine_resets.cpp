// The engine's state between two games in one process. The world goes first (see Resets).
#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/register_engine_types.h"
#include "engine/resets.h"
#include "engine/resources.h"
#include "engine/skeleton_animation.h"
#include "engine/time.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/world.h"

namespace engine {

// Only registers the steps; nothing is reset until they are run.
void RegisterEngineResets() {
  Resets::Add("engine world", [] { World::Clear(); });
  Resets::Add("engine time", [] {
    // The quit request goes with the clock, so one game's wish to quit does not end the next.
    Time::Reset();
    Application::ClearQuitRequest();
  });
  Resets::Add("engine input", [] { Input::Reset(); });
  Resets::Add("engine immediate interface", [] { ImmediateGui::Clear(); });
  Resets::Add("engine resource caches", [] {
    Resources::ClearCache();
    Sprites::ClearCache();
  });
  Resets::Add("engine skeleton journal", [] { SkeletonJournal::Keep(false); });
  // Turns output back on in case the last game had silenced it, or the next one would log nothing.
  Resets::Add("engine log output", [] { Log::SetOutputEnabled(true); });
}

}  // namespace engine
