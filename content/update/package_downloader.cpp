/*
 * Runs one coroutine with two steps: find a usable server address, then fetch what the main pack's
 * folder lacks. The steps report failure through errorCode_. Each returns at once if it is already
 * set, and Downloading turns it into the final state. Stop is the way out from outside the
 * coroutine. The result of a run stays readable until Reset, which StartDownload calls itself.
 */
#include "content/update/package_downloader.h"

#include <filesystem>

#include "content/container/assets.h"
#include "content/download/url_verifier.h"
#include "content/file/resolve_under.h"
#include "content/managers/asset_bundle_manager.h"
#include "content/pack/common.h"
#include "content/update/asset_bundle_downloader.h"
#include "content/update/run_teardown.h"
#include "engine/log.h"
#include "engine/platform_folders.h"

namespace fs = std::filesystem;
using AssetBundlePacker::Common;

namespace {

const std::string kMainPack = "mainapp";

std::string MainPackFolder() { return Common::PATH() + "/" + kMainPack; }

}  // namespace

PackageDownloader::PackageDownloader() = default;
PackageDownloader::~PackageDownloader() = default;

bool PackageDownloader::StartDownload(Names url_group, Names pack_list) {
  AssetBundleManager* main = AssetBundleManager::Instance();
  if (!main || !main->IsReady()) return false;
  // A state other than None without isDone_ means a run is going. A finished, failed or stopped
  // run may be followed by a new one without calling Reset first.
  if (!isDone_ && state_ != emState::None) return false;
  Reset();
  // A null address list becomes an empty one because the URL step dereferences it. A null pack
  // list is kept and ends the run later with InvalidPackageName.
  urlGroup_ = url_group ? std::move(url_group) : std::make_shared<std::vector<std::string>>();
  packagesName_ = std::move(pack_list);
  engine::TaskRunner::Start(Downloading(), this);
  return true;
}

void PackageDownloader::Stop(emState ending, bool abort) {
  // The coroutine must stop before the transfers are released, because its waits read verifier_
  // and abDownload_ on every poll.
  engine::TaskRunner::StopAll(this);
  StopRunTransfers(verifier_, abDownload_, abort);
  UpdateState(ending);
  Done();
}

void PackageDownloader::CancelDownload() { Stop(emState::Cancel, false); }
void PackageDownloader::AbortDownload() { Stop(emState::Abort, true); }

void PackageDownloader::Reset() {
  isDone_ = false;
  errorCode_ = emErrorCode::None;
  state_ = emState::None;
  completeValue_ = 0;
  totalValue_ = 0;
  currentUrl_.clear();
}

void PackageDownloader::UpdateState(emState state) {
  state_ = state;
  OnUpdate(*this);
}
void PackageDownloader::UpdateCompleteValue(float current) {
  completeValue_ = current;
  OnUpdate(*this);
}
void PackageDownloader::UpdateCompleteValue(float current, float total) {
  completeValue_ = current;
  totalValue_ = total;
  OnUpdate(*this);
}
void PackageDownloader::Done() {
  isDone_ = true;
  OnDone(*this);
}
void PackageDownloader::Error(emErrorCode code) {
  errorCode_ = code;
  engine::Log::Error(ErrorCodeName(code));
}

engine::Task PackageDownloader::Downloading() {
  UpdateState(emState::VerifyURL);
  co_await engine::WaitTask{StartVerifyURL()};
  UpdateState(emState::DownloadAssetBundle);
  co_await engine::WaitTask{StartDownloadPack()};
  // Handlers see the final state through OnUpdate while IsDone is still false; OnDone follows with
  // it true.
  UpdateState(IsFailed() ? emState::Failed : emState::Completed);
  Done();
}

engine::Task PackageDownloader::StartVerifyURL() {
  if (IsFailed()) co_return;
  UpdateCompleteValue(0, 1);
  // Rewrites the strings in the shared list, so the caller sees the changed addresses too.
  for (std::string& url : *urlGroup_) url = Common::CalcAssetBundleDownloadURL(url);
  verifier_ = std::make_unique<URLVerifier>(*urlGroup_);
  verifier_->Start();
  co_await engine::WaitUntil{[this] { return verifier_->IsDone(); }};
  currentUrl_ = verifier_->URL();
  if (currentUrl_.empty()) {
    Error(emErrorCode::InvalidURL);
    co_return;
  }
  verifier_.reset();
  UpdateCompleteValue(1, 1);
}

engine::Task PackageDownloader::StartDownloadPack() {
  if (IsFailed()) co_return;
  // Clears the 1 of 1 left by the URL step.
  UpdateCompleteValue(0, 0);
  if (!packagesName_) {
    Error(emErrorCode::InvalidPackageName);
    co_return;
  }
  // The names are only validated here, and one bad name fails the whole run before the manifest is
  // read.
  for (const std::string& package : *packagesName_) {
    if (ResolveUnder(engine::PlatformFolders::Persistent(), package)) continue;
    engine::Log::Error("PackageDownloader: \"" + package + "\" is not a package name");
    Error(emErrorCode::InvalidPackageName);
    co_return;
  }
  const auto manifest = Common::LoadMainManifestByPath(MainPackFolder() + "/AssetBundle");
  if (!manifest) {
    Error(emErrorCode::LoadMainManifestFailed);
    co_return;
  }
  auto missing = std::make_shared<std::vector<std::string>>();
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    std::error_code ec;
    // The name is tested first, so an unsafe one is never joined to the folder path here. A file
    // system error counts as missing instead of throwing.
    if (!IsSafeRelativeName(name) || !fs::exists(MainPackFolder() + "/" + name, ec)) missing->push_back(name);
  }
  // Nothing missing ends the run as Completed. This comes before the empty-list test, so an empty
  // pack list is an error only when something has to be fetched.
  if (missing->empty()) co_return;
  if (packagesName_->empty()) {
    Error(emErrorCode::InvalidPackageName);
    co_return;
  }
  requested_ = missing->size();
  abDownload_ = std::make_unique<AssetBundleDownloader>(currentUrl_, AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER);
  abDownload_->Start(MainPackFolder(), missing, Common::LoadResourcesManifestByPath(MainPackFolder() + "/ResourcesManifest.cfg"));
  while (!abDownload_->IsDone()) {
    UpdateCompleteValue(static_cast<float>(abDownload_->CompletedSize()), static_cast<float>(abDownload_->TotalSize()));
    co_await engine::NextFrame{};
  }
  if (abDownload_->ErrorCode() != emErrorCode::None) {
    Error(emErrorCode::DownloadAssetBundleFailed);
    co_return;
  }
  abDownload_.reset();
  co_await engine::NextFrame{};
}
