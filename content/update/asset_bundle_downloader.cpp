/*
 * Downloads a list of containers over a bounded pool of transfers and checks each file against its
 * manifest record. Start filters the list and fills the pool; from then on each finished or failed
 * transfer calls back, updates the lists and takes the next pending name, until none is left. All
 * of this lives in a shared State guarded by one lock, and transfers are started, cancelled and
 * aborted only after that lock is released. A run number ties each callback to the Start that
 * launched it.
 */
#include "content/update/asset_bundle_downloader.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "content/download/web_request_download.h"
#include "content/file/compress.h"
#include "content/file/file_helper.h"
#include "content/file/resolve_under.h"
#include "content/pack/resources_manifest.h"
#include "engine/http.h"
#include "engine/log.h"
#include "frame/crypto/crypt_utils.h"

namespace {

// Shared by all downloaders in the process: the one constructed last sets the limit for every
// pool.
std::atomic<int> gConcurrence{AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER};

// The inverse of FileNameOf: lists and records go by container name, transfers by the name of the
// fetched file.
std::string BundleNameOf(const std::string& fileName) {
  return Compress::IsCompressFile(fileName) ? Compress::GetDefaultFileName(fileName) : fileName;
}

}  // namespace

struct AssetBundleDownloader::State {
  struct Slot {
    std::shared_ptr<WebRequestDownload> transfer;  // none once a failed one was set aside
    std::string fileName;
    bool busy = false;
  };
  // A transfer to start once the lock is let go.
  struct Launch {
    std::shared_ptr<WebRequestDownload> transfer;
    std::string fileName;
    std::int64_t size = 0;
  };
  using Lock = std::unique_lock<std::recursive_mutex>;

  explicit State(std::string baseUrl) : url(std::move(baseUrl)) {}

  const std::string url;
  mutable std::recursive_mutex lock;
  std::string root;
  std::shared_ptr<std::vector<std::string>> pending = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<const ResourcesManifest> manifest;
  std::vector<std::string> complete;
  std::vector<std::string> failed;
  std::vector<Slot> pool;
  // Transfers that failed while reporting: they cannot take the next file from inside
  // their own failure, so a fresh one takes their place; they go at the next Start.
  std::vector<std::shared_ptr<WebRequestDownload>> setAside;
  std::uint64_t run = 0;  // callbacks of an earlier run change nothing
  // Keeps DownloadAll from launching more; the next Start clears it.
  bool stopped = false;
  // These four are atomic so that the getters can poll them without taking the lock.
  std::atomic<bool> isDone{false};
  std::atomic<emErrorCode> errorCode{emErrorCode::None};
  std::atomic<std::int64_t> completedSize{0};
  std::atomic<std::int64_t> totalSize{0};

  std::string FileNameOf(const std::string& bundle) const {
    const auto* record = manifest->Find(bundle);
    return record && record->IsCompress ? Compress::GetCompressFileName(bundle) : bundle;
  }

  bool IsDownLoading(const std::string& fileName) const {
    return std::any_of(pool.begin(), pool.end(), [&](const Slot& s) { return s.busy && s.fileName == fileName; });
  }

  // Prefers a free slot and grows the pool only below the limit; null means every slot is busy and
  // no more may be added. The pointer is good only until the pool grows again, since push_back may
  // move the slots.
  Slot* GetIdleDownload(bool isCreate) {
    for (Slot& slot : pool)
      if (!slot.busy) {
        if (!slot.transfer) slot.transfer = std::make_shared<WebRequestDownload>(url);
        return &slot;
      }
    if (!isCreate || static_cast<int>(pool.size()) >= ConcurrenceLimit()) return nullptr;
    pool.push_back({std::make_shared<WebRequestDownload>(url), {}, false});
    return &pool.back();
  }

  bool Download(const std::string& bundle, std::vector<Launch>& launches) {
    const std::string fileName = FileNameOf(bundle);
    // A name stays in pending while its transfer runs, so it is met again on each walk of the list
    // and must not be launched twice.
    if (IsDownLoading(fileName)) return true;
    Slot* slot = GetIdleDownload(true);
    if (!slot) return false;
    slot->busy = true;
    slot->fileName = fileName;
    engine::Log::Info("<color=green>FILE</color>:\n" + url + fileName + " \n=>\n" + root + "/" + fileName);
    launches.push_back({slot->transfer, fileName, manifest->GetAssetBundleSize(bundle)});
    return true;
  }

  // Walks pending from the front and stops at the first name that finds no slot. With a limit of 2
  // and a, b, c pending, a and b start and c waits; once a is done, the walk passes over b, still
  // in flight, and gives c the free slot.
  void DownloadAll(std::vector<Launch>& launches) {
    if (stopped) return;
    for (const std::string& bundle : *pending)
      if (!Download(bundle, launches)) break;
  }

  void UpdateState() {
    // Done means nothing is pending, whether the files succeeded or failed; the error code tells
    // which.
    isDone = pending->empty();
    if (!failed.empty()) {
      for (std::size_t i = 0; i < failed.size(); ++i)
        engine::Log::Error("FAILED ==>" + failed[i] + "  <= " + std::to_string(i));
      errorCode = emErrorCode::DownloadFailed;
    }
  }

  Slot* SlotOf(const WebRequestDownload& transfer) {
    for (Slot& slot : pool)
      if (slot.transfer.get() == &transfer) return &slot;
    return nullptr;
  }

  void RemovePending(const std::string& bundle, const std::string& what) {
    const auto at = std::find(pending->begin(), pending->end(), bundle);
    // A name that is already gone is ignored, so a second removal does no harm.
    if (at == pending->end()) return;
    pending->erase(at);
    engine::Log::Info(what + "  has " + std::to_string(pending->size()));
  }

  // The fetched file against its record: its length, then (unpacked where compressed)
  // the plain length and the CRC. A file that fails is removed.
  bool Check(const std::string& fileName, const std::string& bundle) {
    const auto* record = manifest->Find(bundle);
    if (!record) return false;
    const std::string fetched = root + "/" + fileName;
    const std::string plain = root + "/" + bundle;
    std::error_code ec;
    const auto expected = static_cast<std::uintmax_t>(record->IsCompress ? record->CompressSize : record->Size);
    // On failure file_size returns the largest value and sets ec. The separate ec test still
    // catches the failure if a negative size in the record converts to that same value.
    if (std::filesystem::file_size(fetched, ec) != expected || ec) {
      engine::Log::Error("AssetBundleDownloader: " + fileName + " does not have the length its record gives");
      std::filesystem::remove(fetched, ec);
      return false;
    }
    if (record->IsCompress) {
      const bool unpacked = Compress::DecompressFile(fetched, plain, static_cast<std::uint64_t>(record->Size));
      // The packed file goes whether or not it unpacked; only the plain one is kept.
      std::filesystem::remove(fetched, ec);
      if (!unpacked || std::filesystem::file_size(plain, ec) != static_cast<std::uintmax_t>(record->Size) || ec) {
        engine::Log::Error("AssetBundleDownloader: " + fileName + " does not unpack to the length its record gives");
        std::filesystem::remove(plain, ec);
        return false;
      }
    }
    // For an uncompressed container the plain path is the fetched path, so this one check serves
    // both cases.
    if (record->Crc != 0 && static_cast<std::uint32_t>(CryptUtils::CRC32FromFile(plain)) != record->Crc) {
      engine::Log::Error("AssetBundleDownloader: " + bundle + " fails its CRC check");
      std::filesystem::remove(plain, ec);
      return false;
    }
    return true;
  }

  // Taking the name out of pending means a failed file is not tried again in this run. The slot
  // becomes free for the next name.
  void Fail(Slot& slot, const std::string& fileName, const std::string& codeName) {
    RemovePending(BundleNameOf(fileName), "AssetBundleDownloader: Download Failed ->" + url + fileName);
    failed.push_back(fileName);
    engine::Log::Error("FAILED:\n" + url + fileName + "      <----" + codeName);
    slot.busy = false;
  }

  void DownloadSucceed(Slot& slot, const std::string& fileName) {
    const std::string bundle = BundleNameOf(fileName);
    // A completed transfer whose file does not match its record counts as a failure, but its
    // transfer object stays in the slot for reuse.
    if (!Check(fileName, bundle)) {
      Fail(slot, fileName, "UnmatchedRecord");
      return;
    }
    RemovePending(bundle, "AssetBundleDownloader: Download Succeed ->" + bundle);
    complete.push_back(bundle);
    slot.busy = false;
  }

  static void Start(const std::shared_ptr<State>& state, std::uint64_t run, std::vector<Launch> launches);

  void OnNotify(const std::shared_ptr<State>& self, std::uint64_t forRun, WebRequestDownload& transfer,
                std::int64_t bytes) {
    std::vector<Launch> launches;
    {
      Lock held(lock);
      // Start and the destructor advance the run number, so late callbacks from earlier transfers
      // stop here.
      if (forRun != run) return;
      if (transfer.isDone() && transfer.errorCode() == WebRequestDownload::ErrorCodeEnum::None) {
        // The busy test keeps a repeated completion notice from handling the same file twice.
        if (Slot* slot = SlotOf(transfer); slot && slot->busy) {
          DownloadSucceed(*slot, slot->fileName);
          DownloadAll(launches);
        }
      }
      // Added for every notice, so bytes counts as the amount since the last one, not as a running
      // total. Bytes of files that fail later stay in the sum.
      completedSize += bytes;
      UpdateState();
    }
    Start(self, forRun, std::move(launches));
  }

  void OnError(const std::shared_ptr<State>& self, std::uint64_t forRun, WebRequestDownload& transfer) {
    std::vector<Launch> launches;
    {
      Lock held(lock);
      if (forRun != run) return;
      Slot* slot = SlotOf(transfer);
      if (!slot || !slot->busy) return;
      Fail(*slot, slot->fileName, WebRequestDownload::ErrorCodeName(transfer.errorCode()));
      // Must come before DownloadAll: the emptied slot then gets a fresh transfer, while the
      // failed object stays alive in setAside during its own callback.
      setAside.push_back(std::move(slot->transfer));
      DownloadAll(launches);
      UpdateState();
    }
    Start(self, forRun, std::move(launches));
  }
};

void AssetBundleDownloader::State::Start(const std::shared_ptr<State>& state, std::uint64_t run,
                                         std::vector<Launch> launches) {
  // State owns the transfers and they hold these callbacks, so a strong pointer here would form a
  // cycle and keep both alive. Inside a callback, self keeps State alive until it returns.
  const std::weak_ptr<State> weak = state;
  std::string root;
  {
    Lock held(state->lock);
    root = state->root;
  }
  // The lock is not held here, so a callback that arrives during a launch, on whichever thread,
  // can take it and launch further files.
  for (Launch& launch : launches) {
    launch.transfer->Start(
        root, launch.fileName, launch.size,
        [weak, run](WebRequestDownload& t, std::int64_t bytes, float, float) {
          if (auto self = weak.lock()) self->OnNotify(self, run, t, bytes);
        },
        [weak, run](WebRequestDownload& t) {
          if (auto self = weak.lock()) self->OnError(self, run, t);
        },
        0);
  }
}

// URL copies the argument and state_ then moves from it. Members are initialised in the order they
// are declared, so URL has to be declared before state_.
AssetBundleDownloader::AssetBundleDownloader(std::string url, int concurrence_download_number)
    : URL(url), state_(std::make_shared<State>(std::move(url))) {
  gConcurrence = concurrence_download_number;
  engine::Http::SetMaxConnectionsPerHost(concurrence_download_number);
}

AssetBundleDownloader::~AssetBundleDownloader() {
  // Declared outside the locked block so that the swapped-out transfers are destroyed after the
  // lock is released. The new run number already makes their callbacks do nothing.
  std::vector<State::Slot> pool;
  std::vector<std::shared_ptr<WebRequestDownload>> setAside;
  {
    State::Lock held(state_->lock);
    ++state_->run;
    state_->stopped = true;
    pool.swap(state_->pool);
    setAside.swap(state_->setAside);
  }
}

// At least 1, so a limit of 0 or less still lets one transfer run.
int AssetBundleDownloader::ConcurrenceLimit() { return std::max(1, gConcurrence.load()); }

bool AssetBundleDownloader::Start(const std::string& root, std::shared_ptr<std::vector<std::string>> assetbundles,
                                  std::shared_ptr<const ResourcesManifest> resources_manifest) {
  std::vector<std::shared_ptr<WebRequestDownload>> earlier;
  {
    State::Lock held(state_->lock);
    // Advanced before the aborts below, so that callbacks they cause cannot alter the lists of the
    // new run.
    ++state_->run;
    for (State::Slot& slot : state_->pool)
      if (slot.transfer) earlier.push_back(slot.transfer);
  }
  for (auto& transfer : earlier) transfer->Abort();
  std::vector<State::Launch> launches;
  std::uint64_t run = 0;
  {
    State::Lock held(state_->lock);
    state_->setAside.clear();
    for (State::Slot& slot : state_->pool) slot.busy = false;
    run = state_->run;
    state_->stopped = false;
    // Without a manifest the downloader reports done with ParameterError, so a caller polling
    // IsDone does not wait for ever.
    if (!resources_manifest) {
      state_->isDone = true;
      state_->errorCode = emErrorCode::ParameterError;
      engine::Log::Error("AssetBundleDownloader: Start -> resources_manifest is null");
      return false;
    }
    state_->root = root;
    // The caller's own list is kept, not a copy: names vanish from it as files finish or fail.
    // ImcompleteDownloads gives a copy taken under the lock.
    state_->pending = assetbundles ? std::move(assetbundles) : std::make_shared<std::vector<std::string>>();
    state_->manifest = std::move(resources_manifest);
    state_->isDone = false;
    state_->errorCode = emErrorCode::None;
    state_->complete.clear();
    state_->failed.clear();
    state_->completedSize = 0;
    std::int64_t total = 0;
    auto& pending = *state_->pending;
    for (auto it = pending.begin(); it != pending.end();) {
      const auto* record = state_->manifest->Find(*it);
      if (record && !IsSafeRelativeName(*it)) {
        // Never fetched, unpacked or deleted: a name from the server that leaves the folder.
        engine::Log::Error("AssetBundleDownloader: \"" + *it + "\" is not a name inside " + root);
        state_->failed.push_back(*it);
        it = pending.erase(it);
        continue;
      }
      // A name the manifest does not know is dropped with a warning and does not count as failed,
      // unlike the case above.
      if (!record) {
        engine::Log::Warning("AssetBundleDownloader.Download - AssetBundleName is invalid. ->" + *it);
        it = pending.erase(it);
        continue;
      }
      // Counts what is transferred: a record with Size 1000 and CompressSize 400 adds 400 when
      // compressed.
      total += record->IsCompress ? record->CompressSize : record->Size;
      ++it;
    }
    state_->totalSize = total;
    engine::Log::Info("Download AssetBundle Size:" + std::to_string(total));
    // Called before any launch, so a list that is empty or wholly refused is done at once.
    state_->UpdateState();
    state_->DownloadAll(launches);
  }
  State::Start(state_, run, std::move(launches));
  return true;
}

void AssetBundleDownloader::Cancel() {
  std::vector<std::shared_ptr<WebRequestDownload>> running;
  {
    State::Lock held(state_->lock);
    // Set before the transfers are cancelled, so their callbacks cannot start the next file. The
    // run number stays, so those callbacks still update the lists.
    state_->stopped = true;
    for (State::Slot& slot : state_->pool)
      if (slot.transfer) running.push_back(slot.transfer);
  }
  for (auto& transfer : running) transfer->Cancel();
}

void AssetBundleDownloader::Abort() {
  std::vector<std::shared_ptr<WebRequestDownload>> running;
  {
    State::Lock held(state_->lock);
    // As in Cancel, stopping comes first and the transfers are called outside the lock.
    state_->stopped = true;
    for (State::Slot& slot : state_->pool)
      if (slot.transfer) running.push_back(slot.transfer);
  }
  for (auto& transfer : running) transfer->Abort();
}

bool AssetBundleDownloader::IsDone() const { return state_->isDone; }
emErrorCode AssetBundleDownloader::ErrorCode() const { return state_->errorCode; }
std::int64_t AssetBundleDownloader::CompletedSize() const { return state_->completedSize; }
std::int64_t AssetBundleDownloader::TotalSize() const { return state_->totalSize; }

std::vector<std::string> AssetBundleDownloader::ImcompleteDownloads() const {
  State::Lock held(state_->lock);
  // Copied under the lock, because callbacks erase from this list while transfers run.
  return *state_->pending;
}
std::vector<std::string> AssetBundleDownloader::CompleteDownloads() const {
  State::Lock held(state_->lock);
  return state_->complete;
}
std::vector<std::string> AssetBundleDownloader::FailedDownloads() const {
  State::Lock held(state_->lock);
  return state_->failed;
}
int AssetBundleDownloader::PoolSize() const {
  State::Lock held(state_->lock);
  return static_cast<int>(state_->pool.size());
}
std::string AssetBundleDownloader::Root() const {
  State::Lock held(state_->lock);
  return state_->root;
}
