// A pack manager's containers: look-ups of loaded ones, local loads with their
// dependencies, fetches through the task queue with one retry, the preloads built on
// them, releases, and the CRC and size the pack manifest gives.
#include <filesystem>

#include "content/container/container_format.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/managers/pack_manager_base.h"
#include "content/pack/common.h"
#include "engine/log.h"
#include "engine/network.h"
#include "frame/settings/setting_asset.h"

namespace fs = std::filesystem;
using AssetBundlePacker::Common;
using container_format::LowerCase;

namespace {

// A file of the pack's folder below the root in use; none for a name that would leave it.
std::optional<std::string> PackFile(const std::string& root, const std::string& subapp, const std::string& name) {
  // The pack folder is lower-cased, the container name is used as it stands.
  const auto file = ResolveUnder(fs::path(root) / LowerCase(subapp), name);
  if (!file) engine::Log::Error("A container name leaves its pack folder: " + name);
  return file ? std::optional<std::string>(file->string()) : std::nullopt;
}

// The sub-game manager first, then the main app's.
PackManagerBase::Container LoadFromEitherManager(const std::string& name) {
  PackManagerBase::Container container;
  // A dependency may belong to either pack, so a miss in the first manager is no final answer; a
  // manager without an instance is skipped.
  if (auto* sub = AssetBundleSubGameManager::Instance()) container = sub->LoadAssetBundle(name);
  if (!container)
    if (auto* main = AssetBundleManager::Instance()) container = main->LoadAssetBundle(name);
  return container;
}

}  // namespace

// Looks by name among the loaded containers, then in this class's scene map, and only with a
// non-empty assetName by content. The content test comes last because it accepts any container
// that holds the asset, whatever its name.
PackManagerBase::Container PackManagerBase::GetCachedAssetBundle(const std::string& name, const std::string& assetName) {
  const auto loaded = AssetBundle::GetAllLoadedAssetBundles();
  for (const auto& bundle : loaded)
    if (bundle->name() == name) return bundle;
  if (auto found = Shared().sceneAssetBundleDic.find(name); found != Shared().sceneAssetBundleDic.end()) return found->second;
  if (assetName.empty()) return nullptr;
  for (const auto& bundle : loaded)
    if (bundle->Contains(assetName)) return bundle;
  return nullptr;
}

PackManagerBase::Container PackManagerBase::CreateFromMemory(const std::string& name, std::string_view bytes,
                                                             std::uint32_t crc) {
  // One container per name: when one is cached, the bytes and the CRC are not looked at.
  if (Container cached = GetCachedAssetBundle(name, "")) return cached;
  Container container = AssetBundle::LoadFromMemory(bytes, crc);
  if (!container) return nullptr;
  // The name must be set here, because later look-ups compare it and DisposeAssetBundle uses it to
  // erase the scene entry.
  container->SetName(name);
  if (container->isStreamedSceneAssetBundle()) Shared().sceneAssetBundleDic[name] = container;
  return container;
}

// Follows CreateFromMemory but hands over no CRC. A file that fails to load gives null and
// registers nothing.
PackManagerBase::Container PackManagerBase::CreateFromFile(const std::string& name, const std::string& file) {
  if (Container cached = GetCachedAssetBundle(name, "")) return cached;
  Container container = AssetBundle::LoadFromFile(file);
  if (!container) return nullptr;
  container->SetName(name);
  if (container->isStreamedSceneAssetBundle()) Shared().sceneAssetBundleDic[name] = container;
  return container;
}

// Unless such a container is cached, the name must contain "mainapp" in some case, since the
// overload below refuses other names for that pack.
PackManagerBase::Container PackManagerBase::LoadAssetBundle(const std::string& name) {
  return LoadAssetBundle(name, "mainapp", "");
}

PackManagerBase::Container PackManagerBase::LoadAssetBundle(const std::string& name, const std::string& subapp,
                                                            const std::string& assetName) {
  if (name.empty() || !mainManifest_) return nullptr;
  // The cache is asked before the name filter, so a loaded container is found whichever pack it
  // belongs to.
  if (Container cached = GetCachedAssetBundle(name, assetName)) return cached;
  // Keeps a load inside its pack: for subapp "mainapp", the name "mainapp_ui" passes and
  // "game1_ui" gives null. A non-empty assetName switches the filter off.
  if (LowerCase(name).find(LowerCase(subapp)) == std::string::npos && assetName.empty()) return nullptr;
  // IsNeedHotFix picks the writable folder; without it the shipped folder is read directly.
  const std::string root = CurrentSettingAsset().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH();
  auto file = PackFile(root, subapp, name);
  if (!file) return nullptr;
  std::error_code ec;
  // A file missing from the chosen root is copied from the shipped folder to the writable one, and
  // the load goes on from that copy whichever root was chosen.
  if (!fs::exists(*file, ec)) {
    const auto shipped = PackFile(Common::INITIAL_PATH(), subapp, name);
    const auto writable = PackFile(Common::PATH(), subapp, name);
    if (!shipped || !writable) return nullptr;
    FileHelper::SyncCopyStreamingAssetsToFile(*shipped, *writable);
    file = writable;
  }
  // Whether the copy worked is judged here, by the file being there; a container that was not
  // shipped ends as null.
  if (!fs::exists(*file, ec)) return nullptr;
  Container container = CreateFromFile(name, *file);
  if (container) container->SetName(name);
  return container;
}

// Loads the dependencies first and the container last; one missing dependency makes the whole call
// null, and those loaded before it are not released here. Turning isLogError off silences only the
// message about the dependency, not those about an empty name or a missing manifest.
PackManagerBase::Container PackManagerBase::LoadAssetBundleAndDependencies(const std::string& name, bool isLogError) {
  if (name.empty()) {
    engine::Log::Error("assetbundlename is null!");
    return nullptr;
  }
  if (!mainManifest_) {
    engine::Log::Error("Main manifest is null!");
    return nullptr;
  }
  for (const std::string& dependency : mainManifest_->GetAllDependencies(name)) {
    if (LoadFromEitherManager(dependency)) continue;
    if (isLogError) engine::Log::Error(name + "'s Dependency AssetBundle can't find. Name is " + dependency + "!");
    return nullptr;
  }
  return LoadFromEitherManager(name);
}

// Once the task runs to its end, onFinished is called on every path, with null for a refused name,
// a missing manifest or a failed load. Unlike the synchronous load, it does not copy a missing
// file from the shipped folder.
engine::Task PackManagerBase::LoadAssetBundleAsync(std::string name, std::string subapp, ContainerCallback onFinished) {
  Container result;
  if (!name.empty() && mainManifest_) {
    result = GetCachedAssetBundle(name, "");
    if (!result && LowerCase(name).find(LowerCase(subapp)) != std::string::npos) {
      const std::string root = CurrentSettingAsset().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH();
      if (const auto file = PackFile(root, subapp, name)) {
        // The CRC is looked up by the last path component: ".../mainapp/ui/a.ab" gives "a.ab".
        // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
        const std::string last = file->substr(file->find_last_of('/') + 1);
        const std::uint32_t crc = resourcesManifest_ ? resourcesManifest_->GetAssetBundleCrc(last) : 0;
        const std::shared_ptr<AssetBundleCreateRequest> request = AssetBundle::LoadFromFileAsync(*file, crc);
        // The raw pointer in the wait condition stays valid because the shared pointer lives in
        // this coroutine's frame across the suspension.
        AssetBundleCreateRequest* waited = request.get();
        co_await engine::WaitUntil{[waited] { return waited->isDone(); }};
        result = request->assetBundle();
      }
    }
  }
  if (onFinished) onFinished(result);
}

// Creates the downloader and its Run task together and once, so later calls do not start a second
// loop on the same queue.
void PackManagerBase::EnsureDownloader() {
  if (downloader_) return;
  downloader_ = std::make_unique<AssetBundleTaskDownloader>();
  StartTask(downloader_->Run(this));
}

// Works from cheap to costly: network state, name filter, local load, joining a fetch of the same
// path, and last a request of its own. Not every end calls back: a refused "mainapp" name and a
// request that is only registered finish silently, so callers must not rely on hearing from
// onSucceed or onError.
engine::Task PackManagerBase::PreloadAssetBundleTask(std::string name, std::string pathOrUrl, ContainerCallback onSucceed,
                                                     ProgressCallback progressAction, ErrorCallback onError, bool retry,
                                                     int retriedCount, bool startImmediate, bool isExtraDataBundle) {
  if (engine::Network::reachability() == engine::NetworkReachability::NotReachable) {
    if (onError) onError("NetworkReachability.NotReachable : " + name);
    co_return;
  }
  EnsureDownloader();
  // The pack name is lower-cased but the container name is not, so container names have to arrive
  // in lower case to match.
  const bool accepted = name.find(LowerCase(GamePackName)) != std::string::npos || name == "AssetBundle" || isExtraDataBundle;
  if (!accepted) {
    // A main-app container refused by another pack's manager ends without an error; other refused
    // names are reported.
    if (onError && name.find("mainapp") == std::string::npos) onError("Not support assetbundle name: " + name);
    co_return;
  }
  // Comes before any request, so a container that is loaded or on disk costs no download.
  if (Container local = LoadAssetBundle(name, GamePackName, "")) {
    if (onSucceed) onSucceed(local);
    if (progressAction) progressAction(1);
    co_return;
  }
  // A fetch of this path runs already: its end decides, and a failed one reaches us too.
  const auto awaitOther = [this](AssetBundleTaskDownloader::Entry entry, std::string bundle, ContainerCallback succeed,
                                 ErrorCallback fail) -> engine::Task {
    // The entry parameter is kept in this coroutine's frame, so info stays valid even if the
    // downloader drops the entry meanwhile.
    AssetBundleTaskDownloader::TaskInfo* info = entry.get();
    co_await engine::WaitUntil{[info] { return info->isDone; }};
    if (Container container = LoadAssetBundle(bundle, GamePackName, "")) {
      if (succeed) succeed(container);
    } else if (fail) {
      fail("request is not assetbundle");
    }
  };
  if (downloader_->ContainsTask(pathOrUrl)) {
    // The lambda is a coroutine that reads its captured this through the closure, and the closure
    // lives in this frame. The task must therefore be awaited here; handed to StartTask it could
    // outlive the closure.
    engine::Task wait = awaitOther(downloader_->GetTask(pathOrUrl), name, onSucceed, onError);
    co_await engine::WaitTask{std::move(wait)};
    co_return;
  }
  auto entry = downloader_->SetGlimmerWebRequest(pathOrUrl, WebRequest::Get(pathOrUrl, 5, 60), startImmediate);
  // Here the request was only to be registered; sending it is left to the queue, and no callback
  // runs.
  if (!startImmediate) co_return;
  // The entry handed back may have been started elsewhere. Joining it keeps one request from being
  // sent twice.
  if (entry->isStarted) {
    engine::Task wait = awaitOther(entry, name, onSucceed, onError);
    co_await engine::WaitTask{std::move(wait)};
    co_return;
  }
  // Set before the first suspension, so that another task reaching the same entry sees it as
  // started.
  entry->isStarted = true;
  // This copy keeps the request alive to the end of the coroutine: the result is still read after
  // RemoveTask has dropped the entry.
  const std::shared_ptr<WebRequest> request = entry->request;
  WebRequest* waited = request.get();
  request->Send();
  co_await engine::WaitUntil{[waited] { return waited->isDone(); }};
  co_await engine::NextFrame{};
  const engine::HttpResult& result = request->result();
  if (result.kind != engine::HttpErrorKind::None) {
    // Whoever waits for this entry hears the failure instead of waiting on.
    entry->isDone = true;
    // A 404 ends the fetch at once, whatever retry says and however many tries are left.
    if (result.status == 404) {
      Error(result.errorText + "\nCheck Fetch PATH:" + pathOrUrl, onError, true);
      downloader_->RemoveTask(pathOrUrl);
      co_return;
    }
    if (retry) {
      ++retriedCount;
      engine::Log::Warning("Tried: " + std::to_string(retriedCount) + " --> " + std::to_string(MAX_RETRY_COUNT) + "\n" +
                           pathOrUrl + "\nDownloading Count:" + std::to_string(downloader_->Count()));
      // The failed entry must go before the repeat. Otherwise the repeat would find it through
      // ContainsTask and join a finished fetch instead of sending a request.
      downloader_->RemoveTask(pathOrUrl);
      if (retriedCount < MAX_RETRY_COUNT) {
        // The repeat takes over the callbacks, so this call ends after it without reporting the
        // failure itself.
        engine::Task again = PreloadAssetBundleTask(name, pathOrUrl, onSucceed, progressAction, onError, retry,
                                                    retriedCount, true, false);
        co_await engine::WaitTask{std::move(again)};
        co_return;
      }
    } else {
      downloader_->RemoveTask(pathOrUrl);
    }
    Error(result.errorText + "\nError Fetch:" + pathOrUrl, onError, false);
    co_return;
  }
  if (progressAction) progressAction(1);
  Container container = CreateFromMemory(name, result.body, GetAssetBundleCRC(name));
  co_await engine::NextFrame{};
  if (container) {
    if (onSucceed) onSucceed(container);
  } else if (onError) {
    onError("request is not assetbundle");
  }
  // Marked done last, when the container is already registered under its name: waiters in
  // awaitOther look it up by that name as soon as they wake.
  downloader_->SetTaskIsDone(pathOrUrl, true);
}

// Fetches one container at a time. With three names kept by the predicate and the second one
// already loaded, that one reports onUpdate(2, 3, 1). A failed fetch is not reported, as no error
// callback is passed, and the loop goes on to the next name.
engine::Task PackManagerBase::PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                                     std::function<void(int, int, float)> onUpdate) {
  if (!mainManifest_) co_return;
  std::vector<std::string> names;
  for (const std::string& name : mainManifest_->GetAllAssetBundles())
    if (!predicate || predicate(name)) names.push_back(name);
  const int count = static_cast<int>(names.size());
  for (int index = 0; index < count; ++index) {
    const std::string& name = names[static_cast<std::size_t>(index)];
    if (LowerCase(name).find(LowerCase(GamePackName)) != std::string::npos && !GetCachedAssetBundle(name, "")) {
      engine::Task fetch = PreloadAssetBundleTask(
          name, ResRoot() + name, {},
          [&onUpdate, index, count](float fraction) {
            if (onUpdate) onUpdate(index + 1, count, fraction);
          },
          {}, true, 0, true, false);
      // The progress lambda refers to onUpdate in this frame, so the fetch has to end before the
      // loop moves on.
      co_await engine::WaitTask{std::move(fetch)};
    } else if (onUpdate) {
      onUpdate(index + 1, count, 1);
    }
  }
  co_await engine::NextFrame{};
}

// Starts a separate task for every container of this pack that is not loaded yet, so they run side
// by side and not in sequence as in PreloadAllAssetBundles.
void PackManagerBase::PreloadAllAssetBundlesAsync() {
  if (!mainManifest_) return;
  for (const std::string& name : mainManifest_->GetAllAssetBundles())
    if (LowerCase(name).find(LowerCase(GamePackName)) != std::string::npos && !GetCachedAssetBundle(name, ""))
      StartTask(PreloadAssetBundleTask(name, ResRoot() + name, {}, {}, {}, true, 0, true, false));
}

// Names are fetched one after another and the first failure ends the run through reject;
// onFinished is then not called and the containers collected so far are not handed over.
engine::Task PackManagerBase::PreloadGivenAssetBundlesTask(std::vector<std::string> names, ProgressCallback loadProgressAction,
                                                           std::function<void(std::vector<Container>)> onFinished,
                                                           ErrorCallback reject, bool isPreload) {
  std::vector<Container> collected;
  std::optional<std::string> failure;
  float total = 0;
  // With four names the share is 0.25, so a fetch that reports 1 moves the total from 0.25 to 0.5.
  // The empty list is singled out to avoid dividing by zero.
  const float share = names.empty() ? 0.0f : 1.0f / static_cast<float>(names.size());
  for (const std::string& name : names) {
    engine::Task fetch = PreloadAssetBundleTask(
        name, ResRoot() + name,
        [this, &collected, isPreload](Container container) {
          if (isPreload) {
            DisposeAssetBundle(container, false);
          } else {
            collected.push_back(std::move(container));
          }
        },
        [&total, share, &loadProgressAction](float progress) {
          total += progress * share;
          if (loadProgressAction) loadProgressAction(total);
        },
        [&failure](const std::string& error) { failure = error; }, true, 0, true, false);
    // The callbacks above refer to locals of this frame, so each fetch is awaited here before
    // failure is read.
    co_await engine::WaitTask{std::move(fetch)};
    if (failure) {
      if (reject) reject(*failure);
      co_return;
    }
  }
  if (onFinished) onFinished(std::move(collected));
}

void PackManagerBase::PreloadGivenAssetBundlesAsync(std::vector<std::string> names, ProgressCallback loadingProgress,
                                                    std::function<void(std::vector<Container>)> onFinished, bool isPreload) {
  StartTask(PreloadGivenAssetBundlesTask(std::move(names), std::move(loadingProgress), std::move(onFinished), {}, isPreload));
}

engine::Task PackManagerBase::PreloadSceneAssetBundles(std::string sceneName, ProgressCallback loadProgressAction) {
  if (CurrentSettingAsset().isLoadFromAssetBundle && mainManifest_) {
    if (const auto container = FindAssetBundleNameByScene(sceneName)) {
      std::vector<std::string> names = mainManifest_->GetAllDependencies(*container);
      // The scene's own container goes last, so its dependencies are fetched before it.
      names.push_back(*container);
      // No reject is passed: a failure just ends the fetches early, and the caller is not told.
      engine::Task preload = PreloadGivenAssetBundlesTask(std::move(names), loadProgressAction, {}, {}, false);
      co_await engine::WaitTask{std::move(preload)};
    }
  }
  co_await engine::NextFrame{};
}

engine::Task PackManagerBase::PreloadSameLoadOrderAssetBundles(std::int32_t loadOrder, bool isGeneral,
                                                               ProgressCallback loadProgressAction) {
  // Names of other packs are left out beforehand, since a name that PreloadAssetBundleTask refuses
  // with an error would end the whole run.
  std::vector<std::string> names;
  if (resourcesManifest_)
    for (const std::string& name : resourcesManifest_->GetSameLoadOrderAssetBundles(loadOrder, isGeneral))
      if (name.find(LowerCase(GamePackName)) != std::string::npos) names.push_back(name);
  if (!names.empty()) {
    engine::Task preload = PreloadGivenAssetBundlesTask(std::move(names), loadProgressAction, {}, {}, false);
    co_await engine::WaitTask{std::move(preload)};
  }
  co_await engine::NextFrame{};
}

engine::Task PackManagerBase::PreloadSameLoadOrderSceneAssetBunles(std::int32_t loadOrder, bool isGeneral,
                                                                   ProgressCallback loadProgressAction) {
  return PreloadSameLoadOrderAssetBundles(loadOrder, isGeneral, std::move(loadProgressAction));
}

// Fetches the dependencies as one group and the container only when all of them have arrived. A
// missing main manifest counts as no dependencies. The retryCount applies to the container alone;
// the dependencies start counting at 0.
engine::Task PackManagerBase::PreloadAssetBundleWithDependenciesTask(std::string assetbundle, ContainerCallback onFinished,
                                                                     ErrorCallback reject, int retryCount) {
  const std::vector<std::string> dependencies =
      mainManifest_ ? mainManifest_->GetAllDependencies(assetbundle) : std::vector<std::string>{};
  if (!dependencies.empty()) {
    std::vector<Container> received;
    std::optional<std::string> failure;
    engine::Task preload = PreloadGivenAssetBundlesTask(
        dependencies, {}, [&received](std::vector<Container> got) { received = std::move(got); },
        [&failure](const std::string& error) { failure = error; }, false);
    co_await engine::WaitTask{std::move(preload)};
    // The count decides and not the error text, because a fetch can end without calling back.
    // After a failure received is still empty; if there is no error text, the message is built
    // from the count and the names.
    if (received.size() < dependencies.size()) {
      std::string all;
      for (const std::string& name : dependencies) all += (all.empty() ? "" : ",") + name;
      if (reject)
        reject(failure ? *failure
                       : "Download failed:\nDownloaded: " + std::to_string(received.size()) + "\nAll: " + all);
      co_return;
    }
  }
  engine::Task fetch =
      PreloadAssetBundleTask(assetbundle, ResRoot() + assetbundle, onFinished, {}, reject, true, retryCount, true, false);
  co_await engine::WaitTask{std::move(fetch)};
}

void PackManagerBase::PreloadAssetBundleWithDependenciesCo(std::string assetbundle, ContainerCallback onFinished,
                                                           ErrorCallback reject, int retryCount) {
  StartTask(PreloadAssetBundleWithDependenciesTask(std::move(assetbundle), std::move(onFinished), std::move(reject),
                                                   retryCount));
}

std::shared_ptr<Deferred<PackManagerBase::Container>> PackManagerBase::LoadAssetBundleFromWebDeferred(
    const std::string& assetbundleName, int retryCount) {
  // The callbacks share ownership of the result, so it survives until the fetch ends even if the
  // caller drops it.
  auto result = Deferred<Container>::Make();
  // A fetch that ends without a container is rejected rather than left waiting.
  StartTask(PreloadAssetBundleWithDependenciesTask(
      assetbundleName,
      [result](Container container) {
        if (container) {
          result->Resolve(std::move(container));
        } else {
          result->Reject("request is not assetbundle");
        }
      },
      [result](const std::string& error) { result->Reject(error); }, retryCount));
  return result;
}

engine::Task PackManagerBase::BackgroundDownloadAssetBundles(std::vector<std::string> assetbundles) {
  for (const std::string& name : assetbundles) {
    const std::string path = ResRoot() + name;
    // With startImmediate false this only registers the request, and with retry false a failure is
    // not repeated. Registering comes first and handing the path to the queue second.
    engine::Task fetch = PreloadAssetBundleTask(name, path, {}, {}, {}, false, 0, false, false);
    co_await engine::WaitTask{std::move(fetch)};
    // The downloader can still be null here: without a network the fetch above ends before
    // EnsureDownloader is reached.
    if (downloader_) downloader_->QueueTask(path, engine::Task{}, false);
  }
}

void PackManagerBase::DisposeAssetBundle(const std::string& name, bool unloadAllAssets) {
  if (Container container = GetCachedAssetBundle(name, "")) DisposeAssetBundle(container, unloadAllAssets);
}

// Accepts null. The scene entry is erased before the unload, so that a later look-up in the map
// does not return an unloaded container.
void PackManagerBase::DisposeAssetBundle(const Container& container, bool unloadAllAssets) {
  if (!container) return;
  Shared().sceneAssetBundleDic.erase(container->name());
  container->Unload(unloadAllAssets);
}

void PackManagerBase::RemoveAllBackgroundTask() {
  if (downloader_) downloader_->ClearAll();
}

std::uint32_t PackManagerBase::GetAssetBundleCRC(const std::string& name, const RecordLookUp& lookUp) {
  if (name == "AssetBundle") return 0;
  if (!resourcesManifest_) {
    engine::Log::Error("ResourcesManifest is NULLL");
    return 0;
  }
  if (const auto* record = resourcesManifest_->GetAssetBundleInfo(name, false)) return record->Crc;
  if (lookUp)
    if (const auto* record = lookUp(name)) return record->Crc;
  return 0;
}

// Asks in the same order as GetAssetBundleCRC and has the same cases that end in 0.
std::int32_t PackManagerBase::GetAssetBundleLength(const std::string& name, const RecordLookUp& lookUp) {
  if (name == "AssetBundle") return 0;
  if (!resourcesManifest_) {
    engine::Log::Error("ResourcesManifest is NULLL");
    return 0;
  }
  if (const auto* record = resourcesManifest_->GetAssetBundleInfo(name, false)) return static_cast<std::int32_t>(record->Size);
  if (lookUp)
    if (const auto* record = lookUp(name)) return static_cast<std::int32_t>(record->Size);
  return 0;
}

// False also covers an unknown name and a resources manifest that is not loaded yet, so it does
// not prove that the container is absent from the install.
bool PackManagerBase::CheckAssetBundleIsEmbedded(const std::string& name) const {
  if (!resourcesManifest_) return false;
  const auto* record = resourcesManifest_->Find(name);
  return record && record->IsEmbeded;
}
