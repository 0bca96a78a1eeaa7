/*
 * Takes a host from its parsed options to a loaded first scene, and down again at the end. The
 * start files come first, then type registration, the folders and device facts, the saved data,
 * and last the scene. Boot works on its own copy of the options, so a fixture it reads itself does
 * not reach the caller's struct.
 */
#include "hosts/game_boot.h"

#include <string>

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

bool ReadStartFiles(BootOptions& options) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  // The error code of the creation is not looked at; this test decides instead, so a folder that
  // was already there passes and a file in its place fails.
  if (!std::filesystem::is_directory(options.dataDir, ec)) {
    engine::Log::Error("the data folder " + options.dataDir.string() + " cannot be made, or is a file");
    return false;
  }
  engine::Log::SetFile(options.dataDir / "temple.log");
  // Options that already hold a fixture leave here, so Boot does not read the record again after a
  // host's own call.
  if (options.record.empty() || options.fixture) return true;
  // The save codec reads its cipher settings from the resources.
  engine::Resources::SetRoot(options.assetsDir);
  std::string error;
  options.fixture = RecordFixture::Read(options.record, error);
  if (!options.fixture) engine::Log::Error(error);
  return options.fixture.has_value();
}

bool Boot(const BootOptions& given) {
  BootOptions options = given;
  if (!ReadStartFiles(options)) return false;
  RegisterGameTypes();
  engine::Resources::SetRoot(options.assetsDir);
  engine::PlatformFolders::SetPersistent(options.dataDir);
  engine::PlatformFolders::SetInstall(options.assetsDir / "StreamingAssets");
  engine::PlatformFolders::SetTemporary(options.dataDir / "temporary");
  ApplyApplicationIdentity();
  engine::Random::Seed(options.seed);
  if (options.language >= 0) engine::Device::setSystemLanguage(static_cast<engine::SystemLanguage>(options.language));
  if (!engine::Prefs::Open(options.dataDir)) return false;
  // Stored once the store is open and before the scene loads, so the first scene starts from the
  // record.
  if (options.fixture && !UserDataManager::StoreRecord(*options.fixture)) return false;
  // The game never waits for the disk in a frame: the store's writes go to its writer.
  engine::Prefs::StartWriter();
  return engine::World::LoadSceneNow(options.firstScene);
}

void Shutdown() {
  // The scene goes before the store is saved and closed, so anything its teardown still writes is
  // kept.
  engine::World::Clear();
  engine::Prefs::Save();
  engine::Prefs::Close();
  engine::Log::SetFile({});
}

}  // namespace temple
