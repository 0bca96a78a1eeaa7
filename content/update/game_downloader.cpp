/*
 * Updates one pack, or only measures the update, as a chain of coroutine stages sharing this
 * object's state. A run verifies the URLs, fetches the two configuration files into the staging
 * folder and compares them with the installed ones to choose containers. A download run then
 * deletes dropped containers, fetches the chosen ones into the writable pack folder and copies the
 * configuration there last; a size run only adds up sizes. A stage that fails records an error
 * code, later stages return at once on it, and the closing stage either clears the staging folder
 * or saves what was already fetched.
 */
#include "content/update/game_downloader.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "content/container/assets.h"
#include "content/container/container_format.h"
#include "content/download/url_verifier.h"
#include "content/download/web_request_download.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/pack/common.h"
#include "content/pack/resources_manifest.h"
#include "content/update/asset_bundle_downloader.h"
#include "content/update/download_cache.h"
#include "content/update/run_teardown.h"
#include "engine/log.h"

namespace fs = std::filesystem;
using AssetBundlePacker::Common;
using container_format::LowerCase;

namespace {

const std::array<std::string, 2> kConfigFiles{"ResourcesManifest.cfg", "AssetBundle"};
const std::string kNoHash(32, '0');

// The error_code overload keeps a file system error from throwing; such a path counts as absent.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Compares whole contents. A file that cannot be read makes the result false, even when neither
// can be read.
bool SameBytes(const std::string& a, const std::string& b) {
  const auto left = FileHelper::ReadAllBytes(a);
  const auto right = FileHelper::ReadAllBytes(b);
  return left && right && *left == *right;
}

// Containers named in the old and new manifests, each with the bits of where it is named.
class NameBits {
 public:
  // index_ maps a name to its position in order_, so a repeated name only gains bits and keeps its
  // first place. Setting "a" with 1 and then with 2 leaves one entry holding 3.
  void Set(const std::string& name, int bit) {
    const auto [at, added] = index_.try_emplace(name, order_.size());
    if (added) order_.emplace_back(name, 0);
    order_[at->second].second |= bit;
  }
  const std::vector<std::pair<std::string, int>>& InOrder() const { return order_; }

 private:
  std::vector<std::pair<std::string, int>> order_;
  std::unordered_map<std::string, std::size_t> index_;
};

void AddManifestNames(NameBits& bits, const AssetBundleManifest& manifest, int bit) {
  for (const std::string& name : manifest.GetAllAssetBundles()) bits.Set(name, bit);
}

// A null manifest adds no names, which lets callers pass an old manifest that did not load.
void AddRecordNames(NameBits& bits, const ResourcesManifest* manifest, int bit) {
  if (!manifest) return;
  for (const auto& [key, record] : manifest->RawData.AssetBundles) bits.Set(record.AssetBundleName, bit);
}

}  // namespace

GameDownloader::GameDownloader() = default;
GameDownloader::~GameDownloader() = default;

std::string GameDownloader::StagingFolder() const { return Common::CACHE_PATH() + "/" + LowerCase(GamePackName); }

std::string GameDownloader::WritablePackFolder() const { return Common::PATH() + "/" + LowerCase(GamePackName); }

// Refuses a new run while one is under way: a state other than None that is not yet done. A null
// URL group becomes an empty list, because StartVerifyURL dereferences it without a check.
bool GameDownloader::Begin(UrlGroup urlGroup, const std::string& packName) {
  if (!isDone_ && state_ != emState::None) return false;
  Reset();
  urlGroup_ = urlGroup ? std::move(urlGroup) : std::make_shared<std::vector<std::string>>();
  GamePackName = packName;
  downloadCacheFilePath_ = Common::CACHE_PATH() + "/" + LowerCase(packName) + "/DownloadCache.cfg";
  return true;
}

bool GameDownloader::StartDownload(UrlGroup urlGroup, const std::string& packName) {
  if (!Begin(std::move(urlGroup), packName)) return false;
  isDownload_ = true;
  // The task is registered with this object as its owner, which is how Stop finds it again.
  engine::TaskRunner::Start(Downloading(), this);
  return true;
}

bool GameDownloader::StartCheckDownloadSize(UrlGroup urlGroup, const std::string& packName) {
  if (!Begin(std::move(urlGroup), packName)) return false;
  engine::TaskRunner::Start(CheckDownloadingSize(), this);
  return true;
}

// Ends the tasks first, so that no stage reacts to its transfer being stopped, then the transfers,
// and only then reports the final state. Finish does not run on this path, so the staging folder
// stays and no download cache is written.
void GameDownloader::Stop(emState ending, bool abort) {
  engine::TaskRunner::StopAll(this);
  StopRunTransfers(verifier_, abDownload_, abort);
  if (fileDownload_) abort ? fileDownload_->Abort() : fileDownload_->Cancel();
  UpdateState(ending);
  Done();
}

void GameDownloader::CancelDownload() { Stop(emState::Cancel, false); }

void GameDownloader::AbortDownload() { Stop(emState::Abort, true); }

void GameDownloader::Reset() {
  isDone_ = false;
  isDownload_ = false;
  completeValue_ = 0;
  totalValue_ = 0;
  errorCode_ = emErrorCode::None;
  state_ = emState::None;
  currentUrl_.clear();
}

float GameDownloader::CurrentStateProgress() const {
  // The total is 0 until a stage knows its amount of work, and dividing by it would give no usable
  // number. With a total set, 30 of 120 gives 0.25.
  if (std::fabs(totalValue_) < FLT_MIN) return 0;
  return completeValue_ / totalValue_;
}

float GameDownloader::CurrentProgress() const {
  switch (state_) {
    case emState::DownloadAssetBundle: return 0.8f * CurrentStateProgress();
    case emState::CopyCacheFile: return 0.8f + 0.1f * CurrentStateProgress();
    case emState::Dispose: return 0.9f + 0.05f * CurrentStateProgress();
    case emState::Completed: return 1;
    default: return 0;
  }
}

void GameDownloader::UpdateState(emState state) {
  state_ = state;
  if (OnUpdate) OnUpdate(*this);
}

void GameDownloader::UpdateCompleteValue(float current) {
  completeValue_ = current;
  if (OnUpdate) OnUpdate(*this);
}

void GameDownloader::UpdateCompleteValue(float current, float total) {
  completeValue_ = current;
  totalValue_ = total;
  if (OnUpdate) OnUpdate(*this);
}

void GameDownloader::Done() {
  isDone_ = true;
  if (OnDone) OnDone(*this);
}

// Only records and reports the failure; it does not end the run. The calling stage must return by
// itself, and the stages after it see IsFailed and do nothing.
void GameDownloader::Error(emErrorCode code, const std::string& message) {
  errorCode_ = code;
  engine::Log::Error(std::string(ErrorCodeName(code)) + (message.empty() ? "" : " - " + message));
  if (OnError) OnError(*this, code, message);
}

// The stages are awaited in turn whatever their outcome, so after a failure the listener still
// sees each later state go by. Finish is reached in both cases and decides between Failed and
// Completed.
engine::Task GameDownloader::Downloading() {
  UpdateState(emState::VerifyURL);
  co_await engine::WaitTask{StartVerifyURL()};
  UpdateState(emState::DownloadManifeset);
  co_await engine::WaitTask{StartDownloadMainConfig()};
  UpdateState(emState::DownloadAssetBundle);
  co_await engine::WaitTask{StartDownloadPack()};
  UpdateState(emState::CopyCacheFile);
  co_await engine::WaitTask{StartCopyCacheFile()};
  co_await engine::WaitTask{Finish()};
}

// Shares the first two stages with Downloading, then sums sizes instead of fetching containers. It
// still ends in Finish, so a successful check also removes the staging folder.
engine::Task GameDownloader::CheckDownloadingSize() {
  UpdateState(emState::VerifyURL);
  co_await engine::WaitTask{StartVerifyURL()};
  UpdateState(emState::DownloadManifeset);
  co_await engine::WaitTask{StartDownloadMainConfig()};
  co_await engine::WaitTask{GetTotalUpdateSize()};
  co_await engine::WaitTask{Finish()};
}

// Disposal comes before the final state is chosen, and Done comes last, so OnDone finds the run's
// outcome already set.
engine::Task GameDownloader::Finish() {
  UpdateState(emState::Dispose);
  co_await engine::WaitTask{StartDispose()};
  UpdateState(IsFailed() ? emState::Failed : emState::Completed);
  Done();
}

engine::Task GameDownloader::StartVerifyURL() {
  if (IsFailed()) co_return;
  UpdateCompleteValue(0, 1);
  const auto& rewrite = Common::GetAssetBundleDownloadURLBySubGameFunc;
  if (!rewrite) {
    errorCode_ = emErrorCode::PreprocessError;
    co_return;
  }
  // Rewrites the addresses in place, in the list shared with the caller.
  for (std::string& url : *urlGroup_) url = rewrite(url, GamePackName);
  verifier_ = std::make_unique<URLVerifier>(*urlGroup_);
  verifier_->Start();
  co_await engine::WaitUntil{[this] { return verifier_->IsDone(); }};
  // The verified address is copied out before the verifier is released; the later stages build
  // their downloads from currentUrl_.
  currentUrl_ = verifier_->URL();
  if (currentUrl_.empty()) {
    Error(emErrorCode::InvalidURL, "Empty URL");
    co_return;
  }
  verifier_.reset();
  UpdateCompleteValue(1, 1);
}

engine::Task GameDownloader::StartDownloadMainConfig() {
  if (IsFailed()) co_return;
  for (std::size_t i = 0; i < kConfigFiles.size(); ++i) {
    const std::string& name = kConfigFiles[i];
    fileDownload_ = std::make_unique<WebRequestDownload>(currentUrl_);
    co_await engine::WaitTask{fileDownload_->StartYield(StagingFolder(), name, 0, {}, {}, 0)};
    if (fileDownload_->errorCode() != WebRequestDownload::ErrorCodeEnum::None) {
      Error(emErrorCode::DownloadMainConfigFileFailed, currentUrl_ + name + " download failed!");
      co_return;
    }
    fileDownload_.reset();
    UpdateCompleteValue(static_cast<float>(i), 2);
  }
}

// Loads the installed and the staged manifests and fills both lists for the download and the size
// check alike. False means Error has already been called, so callers just return. The staged
// configuration files must have been fetched before this runs.
bool GameDownloader::ChooseFiles(std::vector<std::string>& downloadFiles, std::vector<std::string>& deleteFiles) {
  const std::string pack = LowerCase(GamePackName);
  const auto oldResources = Common::LoadResourcesManifest(pack);
  newResourcesManifest_ = ResourcesManifest::Load(StagingFolder() + "/ResourcesManifest.cfg");
  if (!newResourcesManifest_) {
    Error(emErrorCode::LoadNewResourcesManiFestFailed, "Can't load new verion ResourcesManifest!");
    return false;
  }
  const auto oldMain = Common::LoadMainManifest(pack);
  const auto newMain = Common::LoadMainManifestByPath(StagingFolder() + "/AssetBundle");
  if (!newMain) {
    Error(emErrorCode::LoadNewMainManifestFailed, "Can't find new version MainManifest!");
    return false;
  }
  // Every name the server or an earlier version gave must stay inside the pack folder
  // before any file of that name is looked at, fetched or deleted.
  NameBits named;
  if (oldMain) AddManifestNames(named, *oldMain, 1);
  AddManifestNames(named, *newMain, 2);
  AddRecordNames(named, oldResources.get(), 4);
  AddRecordNames(named, newResourcesManifest_.get(), 8);
  for (const auto& [name, bits] : named.InOrder()) {
    if (IsSafeRelativeName(name)) continue;
    // One bad name fails the whole run instead of being skipped, so nothing has been deleted or
    // fetched from such a set of manifests.
    Error(emErrorCode::DownloadAssetBundleFailed, "\"" + name + "\" is not a container name inside the pack folder");
    return false;
  }
  // A comparison needs the complete installed version. If part of it is missing, nothing is
  // deleted and the names come from the new main manifest alone.
  const bool compare = oldResources && oldResources->Data.AssetTable && oldMain;
  if (compare) {
    CompareAssetBundleDifference(downloadFiles, deleteFiles, oldMain.get(), newMain.get(), oldResources.get(),
                                 newResourcesManifest_.get(), pack, downloadCacheFilePath_);
  } else {
    deleteFiles.clear();
    downloadFiles.clear();
    for (const std::string& name : newMain->GetAllAssetBundles())
      if (!Exists(StagingFolder() + "/" + name)) downloadFiles.push_back(name);
  }
  return true;
}

// Sorts names into files to fetch and files to delete by where they are named, then takes out what
// an earlier failed run already fetched. Both lists are emptied first, and stay empty if a
// required manifest is null; only oldResourcesManifest may be.
void GameDownloader::CompareAssetBundleDifference(std::vector<std::string>& downloadFiles,
                                                  std::vector<std::string>& deleteFiles,
                                                  const AssetBundleManifest* oldManifest,
                                                  const AssetBundleManifest* newManifest,
                                                  const ResourcesManifest* oldResourcesManifest,
                                                  const ResourcesManifest* newResourcesManifest,
                                                  const std::string& packName, const std::string& cacheFile) {
  downloadFiles.clear();
  deleteFiles.clear();
  if (!oldManifest || !newManifest || !newResourcesManifest) return;
  NameBits named;
  AddManifestNames(named, *oldManifest, 1);
  AddManifestNames(named, *newManifest, 2);
  AddRecordNames(named, oldResourcesManifest, 4);
  AddRecordNames(named, newResourcesManifest, 8);
  std::vector<std::string> changed;
  for (const auto& [name, bits] : named.InOrder()) {
    // Bits: 1 old main manifest, 2 new main manifest, 4 old records, 8 new records. The mask 12
    // keeps the two record bits, so 8 means recorded only in the new version. A name with 10 (2 +
    // 8) is fetched, one with 15 goes on to the hash check, and one with 5 (1 + 4) is deleted.
    if ((bits & 12) == 8) {
      downloadFiles.push_back(name);
    } else if ((bits & 3) == 3) {
      // Named by both main manifests: fetched again only if the file is present and its hash
      // differs between them.
      if (Exists(Common::GetFileFullName(name, packName)) &&
          oldManifest->GetAssetBundleHash(name) != newManifest->GetAssetBundleHash(name))
        changed.push_back(name);
    } else if (bits & 1) {
      deleteFiles.push_back(name);
    }
  }
  // Changed containers go after the newly recorded ones, so new ones come first in the list.
  downloadFiles.insert(downloadFiles.end(), changed.begin(), changed.end());

  DownloadCache cache;
  cache.Load(cacheFile);
  if (!cache.HasData()) return;
  for (const auto& [name, record] : cache.Data.AssetBundles) {
    // A cached entry counts only while its file is still there and its hash equals the one in the
    // new manifest. If the server has published another hash since the failed run, the name stays
    // in the list and is fetched again.
    if (record.Hash.empty() || !Exists(Common::GetFileFullName(record.AssetBundleName, packName))) continue;
    if (record.Hash != newManifest->GetAssetBundleHash(record.AssetBundleName)) continue;
    std::erase(downloadFiles, record.AssetBundleName);
  }
}

// Deletes dropped containers, then fetches the chosen ones and reports progress until the
// downloader is done. Having nothing to fetch is a success, and the run goes on to copy the
// configuration.
engine::Task GameDownloader::StartDownloadPack() {
  if (IsFailed()) co_return;
  UpdateCompleteValue(0, 0);
  if (GamePackName.empty()) {
    Error(emErrorCode::InvalidPackageName);
    co_return;
  }
  auto downloadFiles = std::make_shared<std::vector<std::string>>();
  std::vector<std::string> deleteFiles;
  if (!ChooseFiles(*downloadFiles, deleteFiles)) co_return;
  for (const std::string& name : deleteFiles) {
    const std::string file = Common::GetFileFullName(name, LowerCase(GamePackName));
    if (!Exists(file)) continue;
    std::error_code ec;
    // A failed removal is ignored and does not stop the update. The wait after it spreads many
    // deletions over several frames.
    fs::remove(file, ec);
    co_await engine::NextFrame{};
  }
  // Outside the "mainapp" pack, a container with "mainapp" anywhere in its name is dropped from
  // the list; "ui/mainapp_icons" would be, for example.
  if (GamePackName != "mainapp")
    std::erase_if(*downloadFiles, [](const std::string& name) { return name.find("mainapp") != std::string::npos; });
  if (downloadFiles->empty()) {
    engine::Log::Info("local files are right, no need to download again");
    co_return;
  }
  // Logged before Start, because the downloader removes names from this same list as they finish.
  engine::Log::Info("--> download_files count: " + std::to_string(downloadFiles->size()));
  // Kept as a member after the loop, since SaveDownloadCacheData asks it which containers were
  // completed.
  abDownload_ = std::make_unique<AssetBundleDownloader>(currentUrl_, AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER);
  abDownload_->Start(WritablePackFolder(), downloadFiles, newResourcesManifest_);
  // The transfers work on other threads, so progress is polled once a frame here and OnUpdate is
  // called from this task.
  while (!abDownload_->IsDone()) {
    UpdateCompleteValue(static_cast<float>(abDownload_->CompletedSize()), static_cast<float>(abDownload_->TotalSize()));
    co_await engine::NextFrame{};
  }
  if (abDownload_->ErrorCode() != emErrorCode::None) {
    Error(emErrorCode::DownloadAssetBundleFailed, abDownload_->URL + " failed!");
    co_return;
  }
  co_await engine::NextFrame{};
}

engine::Task GameDownloader::GetTotalUpdateSize() {
  if (IsFailed()) co_return;
  UpdateCompleteValue(0, 0);
  std::vector<std::string> downloadFiles;
  std::vector<std::string> deleteFiles;
  if (!ChooseFiles(downloadFiles, deleteFiles)) co_return;
  std::int64_t total = 0;
  // Counts what would be transferred: a container of 1000 bytes held compressed at 400 adds 400. A
  // name without a record adds nothing.
  for (const std::string& name : downloadFiles)
    if (const auto* record = newResourcesManifest_->Find(name))
      total += record->IsCompress ? record->CompressSize : record->Size;
  TotalSize = total;
  engine::Log::Info("GetTotalDownloadSize:" + std::to_string(total));
  co_await engine::NextFrame{};
}

// Runs only after the containers have arrived. After a failed download the installed manifests
// therefore still describe the old version, and the next run compares against them again.
engine::Task GameDownloader::StartCopyCacheFile() {
  if (IsFailed()) co_return;
  for (std::size_t i = 0; i < kConfigFiles.size(); ++i) {
    UpdateCompleteValue(static_cast<float>(i), 2);
    const std::string source = StagingFolder() + "/" + kConfigFiles[i];
    const std::string target = Common::GetFileFullName(kConfigFiles[i], LowerCase(GamePackName));
    engine::Log::Info("<color=blue>COPY:</color>\n" + source + "\n=>\n" + target);
    co_await engine::WaitTask{Common::StartCopyFile(source, target)};
    // The new configuration must be in place before the staging folder goes.
    if (!SameBytes(source, target)) {
      Error(emErrorCode::DownloadMainConfigFileFailed, "copy of " + kConfigFiles[i] + " into " + target + " failed!");
      co_return;
    }
  }
}

// On success the staging folder goes, and DownloadCache.cfg with it, since that file lies inside.
// On failure the folder is kept and the fetched containers are noted for the next run.
engine::Task GameDownloader::StartDispose() {
  UpdateCompleteValue(0, 1);
  if (IsFailed()) {
    engine::Log::Error(std::string("Cache content as Download Errors Happened:") + ErrorCodeName(errorCode_));
    SaveDownloadCacheData();
  } else {
    std::error_code ec;
    if (Exists(StagingFolder())) fs::remove_all(StagingFolder(), ec);
    AssetBundleSubGameManager::Instance();
  }
  UpdateCompleteValue(1, 1);
  co_await engine::NextFrame{};
}

// Needed because a failed run leaves the old manifests installed: without these entries,
// containers already fetched would be chosen again. Each is stored with its hash from the staged
// main manifest, which CompareAssetBundleDifference checks next time.
void GameDownloader::SaveDownloadCacheData() {
  if (state_ < emState::DownloadAssetBundle || !Exists(StagingFolder())) return;
  const auto newMain = Common::LoadMainManifestByPath(StagingFolder() + "/AssetBundle");
  if (!newMain) return;
  DownloadCache cache;
  // Starts from the entries of earlier failed runs, so progress adds up over several attempts.
  cache.Load(downloadCacheFilePath_);
  // Null when the run failed before any container download began; the loaded entries are then
  // written back unchanged.
  if (abDownload_) {
    for (const std::string& name : abDownload_->CompleteDownloads()) {
      const std::string hash = newMain->GetAssetBundleHash(name);
      if (hash == kNoHash || cache.Data.AssetBundles.find(name)) continue;
      engine::Log::Info(std::to_string(cache.Data.AssetBundles.size()) + " - Cache Add:" + name);
      cache.Data.AssetBundles.set(name, {name, hash});
    }
  }
  if (cache.HasData()) cache.Save(downloadCacheFilePath_);
}
