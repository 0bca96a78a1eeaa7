/*
 * An asset path becomes container names through the resources manifest, a candidate is loaded with
 * the dependencies the main manifest lists, and the asset is read from it under the manifest's own
 * key. LoadAsset stops at what is available locally, TryLoadAsset starts a background fetch on a
 * miss and returns null, and LoadAssetDeferred fetches and settles its result later. These routes
 * need the ready flag and both manifests in place first. State common to one manager class is
 * reached through Shared(), while the manifests and the downloader belong to the instance.
 */
#pragma once
// The base of a pack manager: one named content pack made ready in the writable data
// folder (copied out of the install on the first run and after an app update), its two
// manifests, and from then on its containers, assets and scenes. The two managers
// (asset_bundle_manager.h) build on AssetBundleBaseGameManager<T>, which gives each its
// own single instance under "Boot" and its own class-wide state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/background/asset_bundle_task_downloader.h"
#include "content/container/asset_bundle.h"
#include "content/container/container_format.h"
#include "content/managers/deferred.h"
#include "content/managers/error_code.h"
#include "content/pack/resources_manifest.h"
#include "content/pack/resources_packages.h"
#include "engine/component.h"
#include "engine/task.h"
#include "engine/world.h"
#include "frame/singletons/type_name.h"

class PackManagerBase : public engine::Component {
 public:
  using Container = std::shared_ptr<AssetBundle>;
  // The host's retry prompt: it calls the continuation with true to retry, false to give up.
  using RetryPrompt = std::function<void(std::function<void(bool)>)>;
  using ErrorCallback = std::function<void(const std::string&)>;
  using ContainerCallback = std::function<void(Container)>;
  using ProgressCallback = std::function<void(float)>;

  // What one manager class shares among its operations.
  struct ClassState {
    // Streamed-scene containers under the name they were created with. The pointers own, so an
    // entry keeps its container alive until DisposeAssetBundle erases it.
    std::map<std::string, Container> sceneAssetBundleDic;
    RetryPrompt OnClickRetry;
    // The container of the latest scene load: LoadSceneAsync sets it and OnSceneLoaded releases
    // it.
    Container currentSceneAssetBundle;
  };
  // Counts fetches of one path, not repeats. Starting from 0, the first failure makes the count 1,
  // which is below 2 and allows another fetch; the second makes it 2 and ends in the error
  // callback. A starting count of 1 therefore leaves a single try.
  static constexpr int MAX_RETRY_COUNT = 2;

  std::string GamePackName;
  std::uint32_t Version = 0;
  bool IsLaunching = false;

  bool IsReady() const { return isReady_; }
  void SetIsReady(bool ready) { isReady_ = ready; }
  emErrorCode ErrorCode() const { return errorCode_; }
  void SetErrorCode(emErrorCode code) { errorCode_ = code; }
  bool IsFailed() const { return errorCode_ != emErrorCode::None; }
  const std::shared_ptr<AssetBundleManifest>& MainManifest() const { return mainManifest_; }
  const std::shared_ptr<::ResourcesManifest>& ResourcesManifest() const { return resourcesManifest_; }
  const std::shared_ptr<::ResourcesPackages>& ResourcesPackages() const { return resourcesPackages_; }
  // Null until a downloader has been made; the manager keeps ownership, so the pointer must not be
  // deleted or outlive it.
  AssetBundleTaskDownloader* downloader() const { return downloader_.get(); }

  // <data>/AssetBundle/<pack in lower case>/
  std::string ResRoot() const;
  // The pack name is part of the key, so packs do not share their progress: "mainapp" gives
  // "mainapp_CopyAllInitialFiles_IsFinished". GamePackName must be set before this or the next key
  // is used.
  std::string IsCopiedAllInitialFilesKey() const { return GamePackName + "_CopyAllInitialFiles_IsFinished"; }
  std::string CopiedVersionKey() const { return "Copied_Version_" + GamePackName; }
  static std::string IsCacheClearedKey();

  // Lets the code of this base reach the state of the concrete manager class. Both managers return
  // a static of their own, so a scene container listed by one is not in the other's map.
  virtual ClassState& Shared() = 0;

  // --- launch and copy of the initial files
  virtual engine::Task Preprocess(bool isSkipAssetBundle);
  virtual engine::Task CopyAllInitialFiles(std::shared_ptr<::ResourcesManifest> current, bool isSkipAssetBundle);
  bool PreprocessFinished(std::shared_ptr<::ResourcesManifest> current);
  // True once a launch has ended either way, so that a waiter does not hang on a failed one;
  // IsReady or ErrorCode then tells which it was.
  bool WaitForLaunch() const { return IsReady() || IsFailed(); }
  bool LaunchAndWait();
  virtual void Launch() {}
  engine::Task LoadMainManifest();
  engine::Task LoadResourcesManifest();
  engine::Task PreloadInitialFiles();
  engine::Task CheckNetwork();
  void Error(emErrorCode code, const std::string& message);
  void Error(const std::string& message, const ErrorCallback& onError, bool logError);

  // --- containers
  Container GetCachedAssetBundle(const std::string& name, const std::string& assetName);
  Container CreateFromMemory(const std::string& name, std::string_view bytes, std::uint32_t crc);
  Container CreateFromFile(const std::string& name, const std::string& file);
  virtual Container LoadAssetBundle(const std::string& name);
  Container LoadAssetBundle(const std::string& name, const std::string& subapp, const std::string& assetName);
  Container LoadAssetBundleAndDependencies(const std::string& name, bool isLogError);
  engine::Task LoadAssetBundleAsync(std::string name, std::string subapp, ContainerCallback onFinished);
  // With startImmediate false the request is registered but not sent here. The retriedCount is the
  // number of tries already used up, not the number allowed, and isExtraDataBundle lets a name
  // through that lacks this pack's name.
  engine::Task PreloadAssetBundleTask(std::string name, std::string pathOrUrl, ContainerCallback onSucceed,
                                      ProgressCallback progressAction, ErrorCallback onError, bool retry,
                                      int retriedCount, bool startImmediate, bool isExtraDataBundle);
  engine::Task PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                      std::function<void(int, int, float)> onUpdate);
  void PreloadAllAssetBundlesAsync();
  // With isPreload true each container is released as soon as it arrives, and onFinished gets an
  // empty list; with false the containers are collected and handed over in the order of the names.
  engine::Task PreloadGivenAssetBundlesTask(std::vector<std::string> names, ProgressCallback loadProgressAction,
                                            std::function<void(std::vector<Container>)> onFinished,
                                            ErrorCallback reject, bool isPreload);
  void PreloadGivenAssetBundlesAsync(std::vector<std::string> names, ProgressCallback loadingProgress,
                                     std::function<void(std::vector<Container>)> onFinished, bool isPreload);
  engine::Task PreloadSceneAssetBundles(std::string sceneName, ProgressCallback loadProgressAction);
  engine::Task PreloadSameLoadOrderAssetBundles(std::int32_t loadOrder, bool isGeneral, ProgressCallback loadProgressAction);
  engine::Task PreloadSameLoadOrderSceneAssetBunles(std::int32_t loadOrder, bool isGeneral,
                                                    ProgressCallback loadProgressAction);
  engine::Task PreloadAssetBundleWithDependenciesTask(std::string assetbundle, ContainerCallback onFinished,
                                                      ErrorCallback reject, int retryCount);
  void PreloadAssetBundleWithDependenciesCo(std::string assetbundle, ContainerCallback onFinished, ErrorCallback reject,
                                            int retryCount);
  std::shared_ptr<Deferred<Container>> LoadAssetBundleFromWebDeferred(const std::string& assetbundleName, int retryCount);
  engine::Task BackgroundDownloadAssetBundles(std::vector<std::string> assetbundles);
  void DisposeAssetBundle(const std::string& name, bool unloadAllAssets);
  void DisposeAssetBundle(const Container& container, bool unloadAllAssets);
  void RemoveAllBackgroundTask();
  using RecordLookUp = std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>;
  // The resources manifest is asked first and lookUp only when it has no record. The result is 0
  // for a name neither knows, for a missing manifest and for the name "AssetBundle", so 0 does not
  // prove that a record exists.
  std::uint32_t GetAssetBundleCRC(const std::string& name, const RecordLookUp& lookUp = {});
  std::int32_t GetAssetBundleLength(const std::string& name, const RecordLookUp& lookUp = {});
  bool CheckAssetBundleIsEmbedded(const std::string& name) const;

  // --- assets, scenes and look-ups
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& path) {
    Container container = FirstLoadingContainer(path, true);
    // A non-null container means the call above has just stored the key in path_, so the two lines
    // must stay together and in this order. The first container that loads decides, even if the
    // asset turns out not to be in it.
    return container ? container->template LoadAsset<T>(path_) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> TryLoadAsset(const std::string& path, bool isClearExistedTasks);
  template <class T>
  std::shared_ptr<Deferred<std::shared_ptr<T>>> LoadAssetDeferred(const std::string& path, RetryPrompt onClickRetry,
                                                                   int retryCount);
  std::shared_ptr<engine::SceneLoad> LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode);
  void OnSceneLoaded(const std::string& scene, engine::LoadSceneMode mode);
  bool CheckIsSceneReady(const std::string& sceneName);
  // The path is both input and output: the look-up may replace it with the manifest's key, and the
  // loads use that key to read the asset from the container.
  std::optional<std::vector<std::string>> FindAllAssetBundleNameByAsset(std::string& path);
  std::optional<std::string> FindAssetBundleNameByScene(const std::string& sceneName);
  std::optional<std::vector<std::string>> FindAllAssetNames(const std::string& name);
  std::optional<std::vector<std::string>> FindAllAssetBundleFilesNameByPackage(const std::string& packageName);
  bool IsExist(const std::string& name) const;
  bool IsAssetExist(const std::string& path);
  bool IsSceneExist(const std::string& sceneName);
  bool HasAsset(const std::string& path);
  // Whether the main app's manager has the main path and the sub-game's lacks the path.
  static bool ShouldFallbackFromMain(const std::string& mainAsset, const std::string& asset);

 protected:
  // Runs a per-frame task of this manager; stopping them all (a launch) ends it.
  void StartTask(engine::Task task);
  void StopAllTasks();

 private:
  // The first of the path's containers that loads with its dependencies; path_ holds the
  // key the manifest knew the path by.
  Container FirstLoadingContainer(const std::string& path, bool isLogError);
  engine::Task RetryPrompted(std::function<bool()> settled, std::function<void()> again);
  void EnsureDownloader();
  template <class T>
  void ResolveDeferred(std::shared_ptr<Deferred<std::shared_ptr<T>>> result, std::string path, RetryPrompt onClickRetry,
                       int retryCount);

  // Look-ups by asset path or scene refuse while this is false. Loads by container name test
  // mainManifest_ instead, so they can work before the manager is ready.
  bool isReady_ = false;
  emErrorCode errorCode_ = emErrorCode::None;
  // Source of the container list and of each container's dependencies. Which container holds an
  // asset or scene, and a container's CRC and size, come from resourcesManifest_.
  std::shared_ptr<AssetBundleManifest> mainManifest_;
  std::shared_ptr<::ResourcesManifest> resourcesManifest_;
  std::shared_ptr<::ResourcesPackages> resourcesPackages_;
  std::unique_ptr<AssetBundleTaskDownloader> downloader_;
  bool hasInput_ = false;
  int sceneHandler_ = 0;
  std::string path_;  // the last looked-up asset path, as the manifest knows it
};

// Does not wait for the network. When no candidate loads locally, it starts a background fetch of
// the path's containers and returns null, so the caller has to ask again later.
template <class T>
std::shared_ptr<T> PackManagerBase::TryLoadAsset(const std::string& path, bool isClearExistedTasks) {
  // Clearing comes before the new fetch is started below; the other way round it would drop that
  // one too.
  if (isClearExistedTasks) RemoveAllBackgroundTask();
  std::string lower = container_format::LowerCase(path);
  const auto names = FindAllAssetBundleNameByAsset(lower);
  if (!names || names->empty()) return nullptr;
  for (const std::string& name : *names)
    if (Container container = LoadAssetBundleAndDependencies(name, true)) return container->template LoadAsset<T>(lower);
  StartTask(BackgroundDownloadAssetBundles(*names));
  return nullptr;
}

template <class T>
std::shared_ptr<Deferred<std::shared_ptr<T>>> PackManagerBase::LoadAssetDeferred(const std::string& path,
                                                                                  RetryPrompt onClickRetry,
                                                                                  int retryCount) {
  // The first prompt a load brings stays the one the manifest loads ask too.
  if (!Shared().OnClickRetry && onClickRetry) Shared().OnClickRetry = onClickRetry;
  // A local hit or an early refusal settles the result inside this call, so the caller may get one
  // that is already settled; Then copes with both.
  auto result = Deferred<std::shared_ptr<T>>::Make();
  ResolveDeferred<T>(result, path, std::move(onClickRetry), retryCount);
  return result;
}

// Works in stages on one result: a local load, then a fetch of the first candidate, then the
// host's prompt, whose yes starts a complete new LoadAssetDeferred that is chained into the same
// result. The caller thus keeps a single Deferred through all rounds.
template <class T>
void PackManagerBase::ResolveDeferred(std::shared_ptr<Deferred<std::shared_ptr<T>>> result, std::string path,
                                      RetryPrompt onClickRetry, int retryCount) {
  if (!IsReady()) {
    result->Reject(SimpleTypeName<T>() + " is NOT ready");
    return;
  }
  std::string lower = container_format::LowerCase(path);
  const auto names = FindAllAssetBundleNameByAsset(lower);
  // Captures the result and the path but not this, as it may run after a fetch. The key is the
  // manifest's spelling used for reading; the path stays as the caller wrote it for the error
  // text.
  const auto settle = [result, path](const Container& container, const std::string& key) {
    if (auto asset = container ? container->template LoadAsset<T>(key) : nullptr) {
      result->Resolve(std::move(asset));
    } else {
      result->Reject("Failed load asset from assetbundle:" + path);
    }
  };
  if (names)
    for (const std::string& name : *names)
      if (Container container = LoadAssetBundleAndDependencies(name, false)) {
        settle(container, lower);
        return;
      }
  // The fetch below takes names->front(), which needs at least one entry.
  if (!names || names->empty()) {
    result->Reject("can NOT find asset's assetbundles:" + path);
    return;
  }
  // The fetch and the prompt may answer after the manager is destroyed. The handle then gives null
  // and the result is rejected with the fetch's error.
  engine::Handle<PackManagerBase> self = handle<PackManagerBase>();
  // Only the first candidate is fetched, while the loop above tried every one of them locally.
  LoadAssetBundleFromWebDeferred(names->front(), retryCount)
      ->Then([settle, lower](const Container& container) { settle(container, lower); },
             [self, result, path, onClickRetry](const std::string& error) {
               PackManagerBase* manager = self.get();
               if (!onClickRetry || !manager) {
                 result->Reject(error);
                 return;
               }
               // Declined, the result is rejected rather than left waiting.
               onClickRetry([self, result, path, onClickRetry, error](bool retry) {
                 PackManagerBase* again = self.get();
                 if (!retry || !again) {
                   result->Reject(error);
                   return;
                 }
                 // The count restarts at 0, so an accepted prompt gives the container its full two
                 // tries again; onClickRetry goes along so that another failure can ask once more.
                 again->template LoadAssetDeferred<T>(path, onClickRetry, 0)
                     ->Then([result](const std::shared_ptr<T>& asset) { result->Resolve(asset); },
                            [result](const std::string& failure) { result->Reject(failure); });
               });
             });
}
