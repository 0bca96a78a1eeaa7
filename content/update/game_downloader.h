#pragma once
// Brings one content pack up to the version a content server offers: picks the server
// URL, fetches the two configuration files into the staging folder, deletes the
// containers the new version dropped, fetches the new and changed ones into the writable
// pack folder, copies the new configuration files over the installed ones and removes
// the staging folder. A run that fails half-way keeps the staging folder with
// "DownloadCache.cfg", the containers already fetched, so the next run skips them. The
// size run only adds up what an update would fetch. Everything here runs on the main
// thread as per-frame tasks; the transfers report on worker threads and are polled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/managers/error_code.h"
#include "engine/component.h"
#include "engine/task.h"

class AssetBundleDownloader;
class AssetBundleManifest;
class ResourcesManifest;
class URLVerifier;
class WebRequestDownload;

class GameDownloader : public engine::Component {
 public:
  enum class emState {
    None = 0,
    VerifyURL = 1,
    DownloadManifeset = 2,
    DownloadAssetBundle = 3,
    CopyCacheFile = 4,
    Dispose = 5,
    Completed = 6,
    Failed = 7,
    Cancel = 8,
    Abort = 9,
    Max = 10,
  };
  using UrlGroup = std::shared_ptr<std::vector<std::string>>;
  using Names = std::shared_ptr<std::vector<std::string>>;

  std::function<void(GameDownloader&)> OnUpdate;
  std::function<void(GameDownloader&)> OnDone;
  std::function<void(GameDownloader&, emErrorCode, const std::string&)> OnError;

  std::string GamePackName;
  std::int64_t TotalSize = 0;

  GameDownloader();
  ~GameDownloader() override;

  // Refused (false) while a run is going. The list is the caller's own; the URL step
  // rewrites it in place.
  bool StartDownload(UrlGroup urlGroup, const std::string& packName);
  bool StartCheckDownloadSize(UrlGroup urlGroup, const std::string& packName);
  void CancelDownload();
  void AbortDownload();
  void Reset();

  bool IsDone() const { return isDone_; }
  bool IsDownload() const { return isDownload_; }
  bool IsFailed() const { return errorCode_ != emErrorCode::None; }
  emErrorCode ErrorCode() const { return errorCode_; }
  emState CurrentState() const { return state_; }
  float CurrentStateCompleteValue() const { return completeValue_; }
  float CurrentStateTotalValue() const { return totalValue_; }
  float CurrentStateProgress() const;
  float CurrentProgress() const;

  // The difference between the installed and the new version: which containers to fetch
  // and which to delete (the file tests look in `packName`'s pack folder, the download
  // cache filter reads `cacheFile`).
  static void CompareAssetBundleDifference(std::vector<std::string>& downloadFiles, std::vector<std::string>& deleteFiles,
                                           const AssetBundleManifest* oldManifest, const AssetBundleManifest* newManifest,
                                           const ResourcesManifest* oldResourcesManifest,
                                           const ResourcesManifest* newResourcesManifest, const std::string& packName,
                                           const std::string& cacheFile);

 private:
  bool Begin(UrlGroup urlGroup, const std::string& packName);
  void Stop(emState ending, bool abort);
  void UpdateState(emState state);
  void UpdateCompleteValue(float current);
  void UpdateCompleteValue(float current, float total);
  void Done();
  void Error(emErrorCode code, const std::string& message = {});
  std::string StagingFolder() const;
  std::string WritablePackFolder() const;

  engine::Task Downloading();
  engine::Task CheckDownloadingSize();
  engine::Task Finish();
  engine::Task StartVerifyURL();
  engine::Task StartDownloadMainConfig();
  engine::Task StartDownloadPack();
  engine::Task GetTotalUpdateSize();
  engine::Task StartCopyCacheFile();
  engine::Task StartDispose();
  void SaveDownloadCacheData();
  // The lists the bundle step and the size run work from; false (with the error set)
  // when a new manifest is missing.
  bool ChooseFiles(std::vector<std::string>& downloadFiles, std::vector<std::string>& deleteFiles);

  bool isDone_ = false;
  bool isDownload_ = false;
  emErrorCode errorCode_ = emErrorCode::None;
  emState state_ = emState::None;
  float completeValue_ = 0;
  float totalValue_ = 0;
  UrlGroup urlGroup_;
  std::string currentUrl_;
  std::string downloadCacheFilePath_;
  std::unique_ptr<URLVerifier> verifier_;
  std::unique_ptr<AssetBundleDownloader> abDownload_;
  std::unique_ptr<WebRequestDownload> fileDownload_;
  std::shared_ptr<ResourcesManifest> newResourcesManifest_;
};
