#include "hosts/game_boot.h"

#include "engine/device.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/world.h"

#if TEMPLE_HAS_FRAME
#include "frame/register_types.h"
#endif
#if TEMPLE_HAS_PLATFORM
#include "platform/register_types.h"
#endif
#if TEMPLE_HAS_CONTENT
#include "content/register_types.h"
#endif
#if TEMPLE_HAS_SIMULATION
#include "simulation/register_types.h"
#endif
#if TEMPLE_HAS_SCREENS
#include "screens/register_types.h"
#endif

namespace temple {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
#if TEMPLE_HAS_FRAME
  RegisterFrameTypes();
#endif
#if TEMPLE_HAS_PLATFORM
  RegisterPlatformTypes();
#endif
#if TEMPLE_HAS_CONTENT
  RegisterContentTypes();
#endif
#if TEMPLE_HAS_SIMULATION
  RegisterSimulationTypes();
#endif
#if TEMPLE_HAS_SCREENS
  RegisterScreensTypes();
#endif
}

bool Boot(const BootOptions& options) {
  RegisterGameTypes();
  engine::Resources::SetRoot(options.assetsDir);
  engine::Random::Seed(options.seed);
  if (options.language >= 0) engine::Device::setSystemLanguage(static_cast<engine::SystemLanguage>(options.language));
  if (!engine::Prefs::Open(options.dataDir)) return false;
  return engine::World::LoadSceneNow(options.firstScene);
}

void Shutdown() {
  engine::World::Clear();
  engine::Prefs::Save();
  engine::Prefs::Close();
}

}  // namespace temple
