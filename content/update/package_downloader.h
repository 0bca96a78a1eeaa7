#pragma once
// Fetches the main pack's containers that are missing on the device into the main
// pack's writable folder, where their presence is also tested. The package names are
// checked as names of the player's data folder and otherwise only say that something
// was asked for: every missing container of the main pack is fetched.
#include <memory>
#include <string>
#include <vector>

#include "content/managers/error_code.h"
#include "content/update/game_downloader_manager.h"
#include "engine/component.h"
#include "engine/task.h"

class AssetBundleDownloader;
class URLVerifier;

class PackageDownloader : public engine::Component {
 public:
  enum class emState { None = 0, VerifyURL = 1, DownloadAssetBundle = 2, Completed = 3, Failed = 4, Cancel = 5, Abort = 6, Max = 7 };
  using Names = std::shared_ptr<std::vector<std::string>>;

  DownloaderEvent<PackageDownloader&> OnUpdate;
  DownloaderEvent<PackageDownloader&> OnDone;

  PackageDownloader();
  ~PackageDownloader() override;

  // Refused while the main pack's manager is not ready or a run is going.
  bool StartDownload(Names url_group, Names pack_list);
  void CancelDownload();
  void AbortDownload();
  void Reset();

  bool IsDone() const { return isDone_; }
  bool IsFailed() const { return errorCode_ != emErrorCode::None; }
  emErrorCode ErrorCode() const { return errorCode_; }
  emState CurrentState() const { return state_; }
  float CurrentStateCompleteValue() const { return completeValue_; }
  float CurrentStateTotalValue() const { return totalValue_; }
  // How many containers the last run handed to its transfers.
  std::size_t RequestedCount() const { return requested_; }

 private:
  void Stop(emState ending, bool abort);
  void UpdateState(emState state);
  void UpdateCompleteValue(float current);
  void UpdateCompleteValue(float current, float total);
  void Done();
  void Error(emErrorCode code);
  engine::Task Downloading();
  engine::Task StartVerifyURL();
  engine::Task StartDownloadPack();

  bool isDone_ = false;
  emErrorCode errorCode_ = emErrorCode::None;
  emState state_ = emState::None;
  float completeValue_ = 0;
  float totalValue_ = 0;
  Names urlGroup_;
  Names packagesName_;
  std::string currentUrl_;
  std::size_t requested_ = 0;
  std::unique_ptr<URLVerifier> verifier_;
  std::unique_ptr<AssetBundleDownloader> abDownload_;
};
