/*
 * Launches and relaunches the pack managers of the main app and of the sub-games. A launch resets
 * the ready flag and the error code, stops the tasks still running and starts Preprocess; the main
 * app's launch first clears old cached packs if the settings ask for it. The last function decides
 * between the two managers when an asset could come from either.
 */
#include "content/managers/asset_bundle_manager.h"

#include <filesystem>

#include "content/container/container_format.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/pack/common.h"
#include "content/registry/local_game_state_info.h"
#include "engine/log.h"
#include "frame/settings/setting_asset.h"
#include "platform/settings/game_setting.h"

namespace fs = std::filesystem;
using container_format::LowerCase;

bool AssetBundleManager::Relaunch() {
  // Neither ready nor failed means a launch is still under way, and it is not interrupted.
  if (!IsReady() && !IsFailed()) return false;
  Launch();
  return true;
}

void AssetBundleManager::Launch() {
  SetIsReady(false);
  IsLaunching = true;
  SetErrorCode(emErrorCode::None);
  GamePackName = "mainapp";
  StopAllTasks();
  if (!ClearErrorCache()) {
    // A launch that cannot clear the old cache ends, rather than waiting for ever.
    IsLaunching = false;
    Error(emErrorCode::PreprocessError, "the cached packs could not be deleted");
    return;
  }
  StartTask(Preprocess(false));
}

// True means the launch may go on, also when there was nothing to clear. Only a failed deletion
// answers false.
bool AssetBundleManager::ClearErrorCache() {
  if (!CurrentSettingAsset().IsClearCache || GameSetting::GetConfig_Int(IsCacheClearedKey(), 0) != 0) return true;
  const std::string root = AssetBundlePacker::Common::PATH();
  std::error_code ec;
  const bool exists = fs::exists(root, ec);
  engine::Log::Info(std::string("Delete cached assetbundle: ") + (exists ? "True" : "False"));
  if (exists) RemoveFolder(root, ec);
  if (ec) {
    engine::Log::Error("Cannot delete " + root + ": " + ec.message());
    return false;
  }
  const fs::path temporary = FileHelper::GetTemporaryFolderPath();
  for (const std::string& name : LocalGameStateInfo::Instance().GetGameList()) {
    // A sub-game name from the registry names one folder of the temporary cache, no more.
    if (!IsSafeRelativeName(name) || name.find('/') != std::string::npos) {
      engine::Log::Error("A sub-game name that is no folder name: " + name);
      // A bad name is skipped and does not fail the launch; the other sub-games are still cleared.
      continue;
    }
    const fs::path folder = temporary / name;
    if (fs::exists(folder, ec)) RemoveFolder(folder, ec);
    if (ec) {
      engine::Log::Error("Cannot delete " + folder.string() + ": " + ec.message());
      return false;
    }
  }
  // The mark is set only after all deletions went through, so a launch that failed halfway tries
  // again next time, and a successful clearing is not repeated.
  GameSetting::SetConfig(IsCacheClearedKey(), 1);
  return true;
}

bool AssetBundleSubGameManager::Relaunch(const std::string& gamePackName, bool isSkipAssetBundle) {
  if (!IsReady()) {
    Launch(gamePackName, false);
    return true;
  }
  if (GamePackName == gamePackName || IsFailed()) return false;
  Launch(gamePackName, isSkipAssetBundle);
  return true;
}

void AssetBundleSubGameManager::Launch(const std::string& gamePackName, bool isSkipAssetBundle) {
  GamePackName = LowerCase(gamePackName);
  AssetBundle::UnloadAllAssetBundles(false);
  // The containers are unloaded while the shared map still lists them; clearing it first would
  // leave nothing to loop over.
  for (auto& [name, container] : Shared().sceneAssetBundleDic) container->Unload(false);
  Shared().sceneAssetBundleDic.clear();
  SetIsReady(false);
  SetErrorCode(emErrorCode::None);
  // Earlier tasks are stopped before the new Preprocess starts, so that two launches do not work
  // on the same state.
  StopAllTasks();
  StartTask(Preprocess(isSkipAssetBundle));
}

PackManagerBase::Container AssetBundleSubGameManager::LoadAssetBundle(const std::string& name) {
  // Before the first Launch there is no pack name to look under, so the answer is null.
  if (GamePackName.empty()) return nullptr;
  return PackManagerBase::LoadAssetBundle(name, LowerCase(GamePackName), "");
}

bool PackManagerBase::ShouldFallbackFromMain(const std::string& mainAsset, const std::string& asset) {
  AssetBundleManager* main = AssetBundleManager::Instance();
  AssetBundleSubGameManager* sub = AssetBundleSubGameManager::Instance();
  // True only if the main manager has its asset and the sub-game's manager is absent or lacks its
  // own. Without a main manager it is false.
  return main && main->HasAsset(mainAsset) && !(sub && sub->HasAsset(asset));
}
