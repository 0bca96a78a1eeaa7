#include "hosts/game_boot.h"

#include <optional>

#include "content/register_types.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/platform_folders.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/register_engine_types.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frame/register_types.h"
#include "frame/save/record_fixture.h"
#include "frame/save/user_data_manager.h"
#include "platform/register_types.h"
#include "platform/shell/application_identity.h"
#include "screens/register_types.h"
#include "simulation/register_types.h"

namespace temple {

void RegisterGameTypes() {
  engine::RegisterEngineTypes();
  RegisterPlatformTypes();
  RegisterFrameTypes();
  RegisterSimulationTypes();
  RegisterScreensTypes();
  RegisterContentTypes();
}

bool Boot(const BootOptions& options) {
  RegisterGameTypes();
  engine::Resources::SetRoot(options.assetsDir);
  engine::PlatformFolders::SetPersistent(options.dataDir);
  engine::PlatformFolders::SetInstall(options.assetsDir / "StreamingAssets");
  engine::PlatformFolders::SetTemporary(options.dataDir / "temporary");
  ApplyApplicationIdentity();
  engine::Random::Seed(options.seed);
  if (options.language >= 0) engine::Device::setSystemLanguage(static_cast<engine::SystemLanguage>(options.language));
  // A fixture record is read whole before the store is opened: a broken one touches nothing.
  std::optional<UserData> fixture;
  if (!options.record.empty()) {
    std::string error;
    fixture = RecordFixture::Read(options.record, error);
    if (!fixture) {
      engine::Log::Error(error);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  engine::Log::SetFile(options.dataDir / "temple.log");
  if (!engine::Prefs::Open(options.dataDir)) return false;
  if (fixture && !UserDataManager::StoreRecord(*fixture)) return false;
  // The game never waits for the disk in a frame: the store's writes go to its writer.
  engine::Prefs::StartWriter();
  return engine::World::LoadSceneNow(options.firstScene);
}

void Shutdown() {
  engine::World::Clear();
  engine::Prefs::Save();
  engine::Prefs::Close();
  engine::Log::SetFile({});
}

}  // namespace temple
