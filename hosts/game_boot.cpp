#include "hosts/game_boot.h"

#include <charconv>
#include <utility>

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

const char* const kLanguageChoices = "zh-Hans, zh-Hant, ja, th, vi, or an engine language number from 0 to 42";

std::optional<int> LanguageOption(std::string_view text) {
  using engine::SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"zh-Hans", SystemLanguage::ChineseSimplified}, {"zh-CN", SystemLanguage::ChineseSimplified},
      {"zh-Hant", SystemLanguage::ChineseTraditional}, {"zh-TW", SystemLanguage::ChineseTraditional},
      {"ja", SystemLanguage::Japanese},                {"th", SystemLanguage::Thai},
      {"vi", SystemLanguage::Vietnamese},
  };
  for (const auto& [code, language] : kCodes)
    if (text == code) return static_cast<int>(language);
  int number = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (number < 0 || number > static_cast<int>(SystemLanguage::Unknown)) return std::nullopt;
  return number;
}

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
