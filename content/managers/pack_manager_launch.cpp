// The launch of a pack manager: the preprocess that decides whether the pack's shipped
// files must be copied into the writable folder, the copy, and the manifest loads.
#include <filesystem>

#include "content/container/container_format.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/managers/pack_manager_base.h"
#include "content/pack/common.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/time.h"
#include "frame/settings/setting_asset.h"
#include "platform/settings/game_setting.h"

namespace fs = std::filesystem;
using AssetBundlePacker::Common;
using container_format::LowerCase;

namespace {

// Uses the error_code overload, so a path that can't be examined counts as absent instead of
// throwing.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A source that is its own target (the install's folder in use, IsNeedHotFix off) needs
// no copy.
bool SameFile(const std::string& a, const std::string& b) {
  // Compares the spelling of the paths without touching the disk, so it also works for a target
  // that doesn't exist yet. Links are not resolved.
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace

// Built on the writable root whatever IsNeedHotFix says, unlike Common::GetFileFullName. It ends
// in a slash, so callers append a bare file name.
std::string PackManagerBase::ResRoot() const { return Common::PATH() + "/" + LowerCase(GamePackName) + "/"; }

// The application version is part of the key, so a different version looks up a different entry.
std::string PackManagerBase::IsCacheClearedKey() { return "IsCleared_" + engine::Application::Version(); }

// Tasks are started with this manager as their owner; StopAllTasks stops them by the same owner.
void PackManagerBase::StartTask(engine::Task task) { engine::TaskRunner::Start(std::move(task), this); }

void PackManagerBase::StopAllTasks() { engine::TaskRunner::StopAll(this); }

// Decides on the copy by comparing the manifest in use with the shipped one, runs
// CopyAllInitialFiles if needed, then hands over to PreprocessFinished, which runs whether or not
// anything was copied. A missing manifest in use is reason enough to copy, without looking at the
// shipped one.
engine::Task PackManagerBase::Preprocess(bool isSkipAssetBundle) {
  const std::string pack = LowerCase(GamePackName);
  FileHelper::ConfirmDirectory(ResRoot());
  bool copy = false;
  std::shared_ptr<::ResourcesManifest> current;
  const std::string currentFile = Common::GetFileFullName("ResourcesManifest.cfg", pack);
  if (!Exists(currentFile)) {
    copy = true;
  } else {
    // The shipped manifest is read through a copy in the cache folder, so the manifest in use
    // stays untouched while the two are compared. The copy is removed again below.
    const std::string scratch = Common::GetCacheFileFullName("ResourcesManifest.cfg", pack);
    engine::Task copyShipped = Common::StartCopyFile(Common::GetInitialFileFullName("ResourcesManifest.cfg", pack), scratch);
    co_await engine::WaitTask{std::move(copyShipped)};
    const auto shipped = Common::LoadResourcesManifestByPath(scratch);
    // A shipped manifest that doesn't load or lists no containers triggers no copy. current then
    // stays null, and PreprocessFinished loads the manifest itself.
    if (shipped && !shipped->RawData.AssetBundles.empty()) {
      current = Common::LoadResourcesManifestByPath(currentFile);
      SettingAsset& settings = CurrentSettingAsset();
      const std::string finishedKey = IsCopiedAllInitialFilesKey();
      if (!current) {
        copy = true;
        engine::Log::Info(GamePackName + "  COPY TRUE: ResourcesManifest Null");
      } else if (current->RawData.Version < shipped->RawData.Version) {
        copy = true;
        engine::Log::Info(GamePackName + "  COPY TRUE: Current Version smaller than Resource Version :" +
                          std::to_string(current->RawData.Version) + "  <  " + std::to_string(shipped->RawData.Version));
      } else if (current->RawData.Version == shipped->RawData.Version && GameSetting::GetConfig_Int(finishedKey, 1) == 0) {
        copy = true;
        engine::Log::Info(GamePackName + "  COPY TRUE: Current Version == Resource Version :" +
                          std::to_string(current->RawData.Version) + "  ==  " + std::to_string(shipped->RawData.Version) +
                          "     " + finishedKey + ":0");
      } else if (settings.isSingleGameApp && engine::Application::Version() != GameSetting::GetConfig(CopiedVersionKey(), "")) {
        copy = true;
        // From here on GetFileFullName points into the writable folder, and CopyAllInitialFiles
        // gets past its IsNeedHotFix check to the containers.
        settings.IsNeedHotFix = true;
        engine::Log::Info(GamePackName + "  do_initial_copy ===> Sub true");
      }
    }
    std::error_code ec;
    fs::remove(scratch, ec);
  }
  if (copy) {
    engine::Task copyAll = CopyAllInitialFiles(current, isSkipAssetBundle);
    co_await engine::WaitTask{std::move(copyAll)};
  }
  if (!PreprocessFinished(current)) engine::Log::Error(GamePackName + "  assetbundle manager Launch Fail!");
}

// Copies the config files first, then the containers listed in the manifest. Success is recorded
// in settings keys, which Preprocess reads at a later launch; the caller gets no result. current
// is held by value, so the manifest outlives the waits inside the container loop.
engine::Task PackManagerBase::CopyAllInitialFiles(std::shared_ptr<::ResourcesManifest> current, bool isSkipAssetBundle) {
  const std::string pack = LowerCase(GamePackName);
  engine::Log::Info(GamePackName + "  Start => CopyAllInitialFiles");
  // Cleared before the first file is touched, so a copy that is cut short leaves 0 behind rather
  // than the 1 of an earlier run.
  GameSetting::SetConfig(IsCopiedAllInitialFilesKey(), 0);
  // The keys record a finished copy only when every file arrived.
  bool complete = true;
  // The task refers to the closure's captures and to the caller's file string, so both must live
  // until it finishes. Here they do: the closure sits in this coroutine's frame, and each call is
  // awaited before the loop moves on.
  const auto copyInitial = [&complete, &pack](const std::string& file) -> engine::Task {
    const std::string source = Common::GetInitialFileFullName(file, pack);
    const std::string target = Common::GetFileFullName(file, pack);
    if (SameFile(source, target)) co_return;
    engine::Task copyFile = Common::StartCopyFile(source, target);
    co_await engine::WaitTask{std::move(copyFile)};
    // StartCopyFile hands back no result, so the copy is judged by its target: it must exist and
    // match the source in checksum and size.
    if (!Exists(target) || FileHelper::GetFileCrc(target) != FileHelper::GetFileCrc(source) ||
        FileHelper::GetFileSize(target) != FileHelper::GetFileSize(source))
      complete = false;
  };
  for (const std::string& name : Common::MAIN_CONFIG_NAME_ARRAY) {
    engine::Task copyConfig = copyInitial(name);
    co_await engine::WaitTask{std::move(copyConfig)};
  }
  // Without a manifest from the caller, it can be loaded only now, after the config loop has put
  // it in place. Giving up below leaves the finished key at 0.
  if (!current) current = Common::LoadResourcesManifest(GamePackName);
  if (!current) {
    engine::Log::Warning(GamePackName + "  Can't load ResourcesManifest file!");
    co_return;
  }
  const SettingAsset& settings = CurrentSettingAsset();
  // When containers are skipped, the config files alone decide whether the copy counts as
  // finished. The copied version is not recorded on this path.
  if (isSkipAssetBundle || !settings.IsNeedHotFix) {
    if (complete) GameSetting::SetConfig(IsCopiedAllInitialFilesKey(), 1);
    co_return;
  }
  engine::Log::Info(GamePackName + "   => CopyAllInitialFiles : copy assetbundle");
  // The name x is a placeholder: only the parent of the resulting path is used. It is normalized
  // so that the relative path computed below compares like with like.
  const fs::path packFolder = fs::path(Common::GetFileFullName("x", pack)).parent_path().lexically_normal();
  for (const auto& [key, record] : current->RawData.AssetBundles) {
    if (!LowerCase(record.AssetBundleName).starts_with(pack)) continue;
    engine::Log::Info(GamePackName + "    => CopyAllInitialFiles : " + record.AssetBundleName);
    const auto target = ResolveUnder(packFolder, record.AssetBundleName);
    // A rejected name doesn't stop the loop. The remaining containers are still handled, but the
    // copy as a whole no longer counts as complete.
    if (!target) {
      engine::Log::Error(GamePackName + "  a container name leaves the pack folder: " + record.AssetBundleName);
      complete = false;
      continue;
    }
    const fs::path folder = target->parent_path();
    // Only a container's own folder is emptied, never the pack folder or above it.
    const auto below = folder.lexically_relative(packFolder);
    std::error_code ec;
    // With the pack folder /d/foo, the container foo/ui/a lies in /d/foo/foo/ui, so below is
    // foo/ui and that folder is removed. A container directly in /d/foo gives "." and nothing is
    // removed.
    if (!below.empty() && below != "." && !below.string().starts_with("..") && fs::exists(folder, ec)) {
      engine::Log::Info(GamePackName + "   Delete directory:" + folder.string());
      fs::remove_all(folder, ec);
      if (ec) complete = false;
    }
    fs::create_directories(folder, ec);
    // In this mode no container is copied here; the loop just gives up a frame per container after
    // preparing its folder.
    if (settings.IsRealtimeHotFix) {
      co_await engine::NextFrame{};
    } else {
      engine::Task copyContainer = copyInitial(record.AssetBundleName);
      co_await engine::WaitTask{std::move(copyContainer)};
    }
  }
  if (!complete) {
    engine::Log::Error(GamePackName + "  not every initial file was copied; the next launch copies again");
    co_return;
  }
  // Both keys are written last. The first answers the equal-version test in Preprocess, the second
  // its application-version test.
  GameSetting::SetConfig(IsCopiedAllInitialFilesKey(), 1);
  GameSetting::SetConfig(CopiedVersionKey(), engine::Application::Version());
  engine::Log::Info(GamePackName + " => CopyAllInitialFiles End");
}

// Loads what the launch needs from the folder in use and marks the manager ready. A missing
// manifest records an error code and returns before isReady_ and IsLaunching are changed.
bool PackManagerBase::PreprocessFinished(std::shared_ptr<::ResourcesManifest> current) {
  const std::string pack = LowerCase(GamePackName);
  mainManifest_ = Common::LoadMainManifest(pack);
  if (!mainManifest_) {
    Error(emErrorCode::LoadMainManifestFailed, GamePackName + " Can't load MainManifest file!");
    return false;
  }
  // Reuses the manifest Preprocess already loaded; null means it must be read now, after any copy
  // has finished.
  resourcesManifest_ = current ? current : Common::LoadResourcesManifest(pack);
  if (!resourcesManifest_) {
    Error(emErrorCode::LoadResourcesManiFestFailed, GamePackName + " Can't load ResourcesInfo file!");
    return false;
  }
  resourcesPackages_ = Common::LoadResourcesPackages(pack);
  Version = resourcesManifest_->RawData.Version;
  // An error recorded earlier keeps the manager from becoming ready, even though this method still
  // returns true.
  isReady_ = errorCode_ == emErrorCode::None;
  IsLaunching = false;
  engine::Log::Info(GamePackName + " AssetbundleSubGameManager launch finish:" + pack);
  return true;
}

// Meant to be called repeatedly: false means the launch is still under way, true that it has
// settled. Failure also gives true, so the caller has to check which it was.
bool PackManagerBase::LaunchAndWait() {
  if (IsReady() || IsFailed()) return true;
  if (!IsLaunching) Launch();
  return false;
}

// Returns at once when no prompt is installed. Otherwise it waits on settled rather than on the
// answer, because again merely starts another task whose result shows up later.
engine::Task PackManagerBase::RetryPrompted(std::function<bool()> settled, std::function<void()> again) {
  RetryPrompt& prompt = Shared().OnClickRetry;
  if (!prompt) co_return;
  prompt([again = std::move(again)](bool retry) {
    if (retry) again();
  });
  co_await engine::WaitUntil{std::move(settled)};
}

// Reads the main container from the writable folder and keeps its manifest in mainManifest_, which
// is the sole sign of success. A 404 is logged and falls through to the final check without
// offering a retry.
engine::Task PackManagerBase::LoadMainManifest() {
  const std::string path = ResRoot() + "AssetBundle";
  auto request = engine::Http::Send({.url = "file://" + path});
  co_await engine::WaitHttp{*request};
  const engine::HttpResult& result = request->result();
  std::optional<container_format::Contents> contents;
  if (result.kind == engine::HttpErrorKind::None) {
    std::string error;
    contents = container_format::Read(result.body, error);
  } else if (result.status == 404) {
    engine::Log::Error("404: " + path);
  } else {
    engine::Log::Error(path + "  Error\n" + result.errorText);
    if (Shared().OnClickRetry) {
      engine::Log::Warning("Retry ---> :" + path);
      // The retry runs this whole load again as a new task, which sets mainManifest_ itself. This
      // one just waits for that and returns without using its own contents.
      engine::Task prompt =
          RetryPrompted([this] { return mainManifest_ != nullptr; }, [this] { StartTask(LoadMainManifest()); });
      co_await engine::WaitTask{std::move(prompt)};
      co_return;
    }
  }
  if (!contents || !contents->index.manifest) {
    engine::Log::Error("Unknown Error loading AssetBundle");
    co_return;
  }
  mainManifest_ = std::make_shared<AssetBundleManifest>(std::move(*contents->index.manifest));
}

// Works like LoadMainManifest, except that a file which arrives but doesn't parse also leads to
// the retry prompt.
engine::Task PackManagerBase::LoadResourcesManifest() {
  const std::string path = ResRoot() + "ResourcesManifest.cfg";
  auto request = engine::Http::Send({.url = "file://" + path});
  co_await engine::WaitHttp{*request};
  const engine::HttpResult& result = request->result();
  if (result.kind == engine::HttpErrorKind::None) {
    resourcesManifest_ = ::ResourcesManifest::LoadContent(result.body);
    if (resourcesManifest_ || !Shared().OnClickRetry) co_return;
  } else if (result.status == 404) {
    engine::Log::Error("404: " + path);
    co_return;
  } else {
    engine::Log::Error(path + "  Error\n" + result.errorText);
    if (!Shared().OnClickRetry) co_return;
  }
  engine::Log::Warning("Retry ---> :" + path);
  engine::Task prompt =
      RetryPrompted([this] { return resourcesManifest_ != nullptr; }, [this] { StartTask(LoadResourcesManifest()); });
  co_await engine::WaitTask{std::move(prompt)};
}

// The second load starts only after the first has succeeded. Neither returns a result, so the
// members they fill are checked after each wait.
engine::Task PackManagerBase::PreloadInitialFiles() {
  engine::Task loadMain = LoadMainManifest();
  co_await engine::WaitTask{std::move(loadMain)};
  if (!mainManifest_) {
    engine::Log::Error("Not Main AssetBundle Loaded");
    co_return;
  }
  engine::Task loadManifest = LoadResourcesManifest();
  co_await engine::WaitTask{std::move(loadManifest)};
  if (!resourcesManifest_) {
    engine::Log::Error("Not ResourcesManifest Loaded");
    co_return;
  }
  resourcesPackages_ = Common::LoadResourcesPackages("mainapp");
  Version = resourcesManifest_->RawData.Version;
  isReady_ = errorCode_ == emErrorCode::None;
  IsLaunching = false;
}

// Finishes once the network is reachable. The prompt's callback and the wait below communicate
// through hasInput_; the answer itself is only logged, so yes and no both lead to another check.
engine::Task PackManagerBase::CheckNetwork() {
  if (engine::Network::reachability() != engine::NetworkReachability::NotReachable) {
    hasInput_ = false;
    co_return;
  }
  if (RetryPrompt& prompt = Shared().OnClickRetry) {
    prompt([this](bool answer) {
      hasInput_ = true;
      engine::Log::Info(std::string("Clicked: ") + (answer ? "True" : "False"));
    });
  }
  co_await engine::WaitUntil{[this] { return hasInput_; }};
  // Reset before the next round, which would otherwise see the old click and not wait for a new
  // one.
  hasInput_ = false;
  if (engine::Network::reachability() != engine::NetworkReachability::NotReachable) co_return;
  // Each failed round waits on a nested one, so the outer tasks stay suspended until the network
  // returns.
  engine::Task again = CheckNetwork();
  co_await engine::WaitTask{std::move(again)};
}

// Keeps the code in errorCode_, where a later value other than None blocks readiness, and logs it
// with its name.
void PackManagerBase::Error(emErrorCode code, const std::string& message) {
  errorCode_ = code;
  std::string line = std::string("[AssetBundleError] - ") + ErrorCodeName(code);
  if (!message.empty()) line += "\n" + message;
  engine::Log::Warning(line);
}

// Reports through the callback and, if asked, the log; errorCode_ is left alone, so this overload
// doesn't affect readiness.
void PackManagerBase::Error(const std::string& message, const ErrorCallback& onError, bool logError) {
  if (onError) onError(message);
  if (logError) engine::Log::Error(message);
}
