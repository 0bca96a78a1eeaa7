// A pack manager's assets and scenes by path and name, and the look-ups and existence
// tests over the pack's manifests.
#include <algorithm>
#include <filesystem>

#include "content/container/container_format.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/managers/pack_manager_base.h"
#include "content/pack/common.h"
#include "engine/log.h"
#include "frame/singletons/type_name.h"

using AssetBundlePacker::Common;
using container_format::LowerCase;

// Tries the manifest's candidates for the path in order and stops at the first that loads together
// with its dependencies. The lower-cased copy goes to the look-up by reference and may come back
// rewritten; path_ takes it over on success and keeps its older value otherwise.
PackManagerBase::Container PackManagerBase::FirstLoadingContainer(const std::string& path, bool isLogError) {
  if (!IsReady()) return nullptr;
  try {
    std::string lower = LowerCase(path);
    const auto names = FindAllAssetBundleNameByAsset(lower);
    if (!names) return nullptr;
    for (const std::string& name : *names)
      if (Container container = LoadAssetBundleAndDependencies(name, isLogError)) {
        path_ = lower;
        return container;
      }
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("AssetBundleSubGameManager.LoadAsset is failed!\n") + failure.what());
  }
  return nullptr;
}

std::shared_ptr<engine::SceneLoad> PackManagerBase::LoadSceneAsync(const std::string& sceneName,
                                                                   engine::LoadSceneMode mode) {
  if (!IsReady()) return nullptr;
  try {
    // A manager has at most one scene-loaded handler: the one of the previous load goes before
    // another is added, and 0 means none is registered.
    if (sceneHandler_ != 0) engine::World::RemoveSceneLoaded(sceneHandler_);
    sceneHandler_ = 0;
    const auto name = FindAssetBundleNameByScene(sceneName);
    if (!name) return nullptr;
    Container container = LoadAssetBundleAndDependencies(*name, true);
    if (!container) {
      engine::Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle(" + *name + ")");
      return nullptr;
    }
    Shared().currentSceneAssetBundle = container;
    const auto text = container->LoadSceneText(sceneName);
    auto load = text ? engine::World::LoadSceneFromText(sceneName, *text, mode) : nullptr;
    // The callback captures a handle and not this, because a scene event can arrive after the
    // manager is gone; get() then gives null and the event is ignored.
    engine::Handle<PackManagerBase> self = handle<PackManagerBase>();
    sceneHandler_ = engine::World::AddSceneLoaded([self](const std::string& scene, engine::LoadSceneMode loaded) {
      if (PackManagerBase* manager = self.get()) manager->OnSceneLoaded(scene, loaded);
    });
    return load;
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("AssetBundleManager.LoadAsset is falid!\n") + failure.what());
    return nullptr;
  }
}

// Its arguments are not looked at: what to release comes from the class-wide
// currentSceneAssetBundle. Passing false leaves the assets already taken from the container in use
// by the scene.
void PackManagerBase::OnSceneLoaded(const std::string& /*scene*/, engine::LoadSceneMode /*mode*/) {
  const Container& current = Shared().currentSceneAssetBundle;
  if (current && current->loaded()) DisposeAssetBundle(current, false);
}

// Answers by really loading the scene's container with its dependencies, so a call costs a load
// and not just a look-up.
bool PackManagerBase::CheckIsSceneReady(const std::string& sceneName) {
  const auto name = FindAssetBundleNameByScene(sceneName);
  if (!name) return false;
  if (LoadAssetBundleAndDependencies(*name, false)) return true;
  engine::Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle(" + *name + ")");
  return false;
}

// A manager that is not ready or has no resources manifest logs and gives nullopt; callers also
// allow for an engaged but empty list. The path is passed on by reference, so callers hand in a
// copy of their own.
std::optional<std::vector<std::string>> PackManagerBase::FindAllAssetBundleNameByAsset(std::string& path) {
  if (!IsReady()) {
    engine::Log::Error(gameObject().name() + " not ready, can not load " + path);
    return std::nullopt;
  }
  if (!resourcesManifest_) {
    engine::Log::Error("ResourceManifest is null, can not load " + path);
    return std::nullopt;
  }
  return resourcesManifest_->GetAllAssetBundleName(path);
}

std::optional<std::string> PackManagerBase::FindAssetBundleNameByScene(const std::string& sceneName) {
  const std::string className = gameObject().name();
  if (!IsReady()) {
    engine::Log::Error(className + " is not ready");
    return std::nullopt;
  }
  if (!resourcesManifest_) {
    engine::Log::Error(className + " ResourcesManifest is null");
    return std::nullopt;
  }
  return resourcesManifest_->GetAssetBundleNameBySceneLevelName(sceneName);
}

// Goes through the virtual LoadAssetBundle, so asking for the names loads the container when it is
// not loaded yet.
std::optional<std::vector<std::string>> PackManagerBase::FindAllAssetNames(const std::string& name) {
  Container container = LoadAssetBundle(name);
  if (!container) return std::nullopt;
  return container->GetAllAssetNames();
}

// Takes the first container of each listed asset, in list order and without duplicates: three
// assets whose first containers are x, y and x give x, y. An unknown package and an empty outcome
// both become nullopt.
std::optional<std::vector<std::string>> PackManagerBase::FindAllAssetBundleFilesNameByPackage(const std::string& packageName) {
  if (!IsReady() || !resourcesPackages_) return std::nullopt;
  const auto* package = resourcesPackages_->Find(packageName);
  if (!package) return std::nullopt;
  std::vector<std::string> names;
  const auto add = [&names](const std::optional<std::string>& name) {
    if (name && !name->empty() && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
  };
  for (const std::string& asset : package->AssetList) {
    // The look-up takes a non-const reference, so it works on a copy and the package's own list
    // stays as it is.
    std::string path = asset;
    const auto found = FindAllAssetBundleNameByAsset(path);
    if (found && !found->empty()) add(found->front());
  }
  // Both scenes are looked up whatever the package is; add drops a missing or empty name.
  for (const char* scene : {"Game002_TestScene", "Game001_TestScene"}) add(FindAssetBundleNameByScene(scene));
  if (names.empty()) return std::nullopt;
  return names;
}

bool PackManagerBase::IsExist(const std::string& name) const {
  if (!IsReady() || name.empty()) return false;
  std::error_code ec;
  // With the error_code overload a file system error reads as "not there" instead of throwing.
  return std::filesystem::exists(Common::GetFileFullName(name, "mainapp"), ec);
}

// True needs a container file on disk, not just a manifest entry. The path is looked up in the
// caller's own case, unlike in HasAsset and the loads, which lower it first.
bool PackManagerBase::IsAssetExist(const std::string& path) {
  if (!IsReady()) return false;
  std::string unchanged = path;
  const auto names = FindAllAssetBundleNameByAsset(unchanged);
  if (!names) return false;
  for (const std::string& name : *names)
    if (IsExist(name)) return true;
  return false;
}

bool PackManagerBase::IsSceneExist(const std::string& sceneName) {
  const auto name = FindAssetBundleNameByScene(sceneName);
  return name && !name->empty();
}

// Answers from the manifest alone, without touching the disk: one of the path's containers must
// carry this pack's name inside its own. An empty pack name is refused up front, since searching
// for an empty string succeeds in every name.
bool PackManagerBase::HasAsset(const std::string& path) {
  if (!IsReady() || GamePackName.empty()) return false;
  std::string lower = LowerCase(path);
  const auto names = FindAllAssetBundleNameByAsset(lower);
  if (!names) return false;
  for (const std::string& name : *names)
    if (name.find(LowerCase(GamePackName)) != std::string::npos) return true;
  return false;
}
