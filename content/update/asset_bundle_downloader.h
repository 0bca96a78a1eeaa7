#pragma once
// Fetches a list of one pack's containers from one base URL into one folder, a bounded
// number at a time. Each name is looked up in the pack's manifest for its size, its CRC
// and whether the server holds it compressed (name + ".7z", unpacked after the fetch).
// A fetched file that does not match its record fails. The transfers report on their
// worker threads; the owner polls IsDone, ErrorCode, CompletedSize and TotalSize.
//
// Locks: the downloader's own lock is never held while it calls into a transfer (a
// transfer holds its own lock while it reports here), and the state the callbacks touch
// outlives the downloader until the last callback has returned.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/managers/error_code.h"

class ResourcesManifest;

class AssetBundleDownloader {
 public:
  static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 1;

  // Sets the process-wide limit of transfers per host, which is also the pool's limit.
  AssetBundleDownloader(std::string url, int concurrence_download_number);
  // Ends the transfers still running without their callbacks.
  ~AssetBundleDownloader();
  AssetBundleDownloader(const AssetBundleDownloader&) = delete;
  AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

  // Consumes `assetbundles` (the caller's list) as names finish. False without a
  // manifest (ParameterError, done at once).
  bool Start(const std::string& root, std::shared_ptr<std::vector<std::string>> assetbundles,
             std::shared_ptr<const ResourcesManifest> resources_manifest);
  // Stop the running transfers; no new one starts until the next Start.
  void Cancel();
  void Abort();

  bool IsDone() const;
  bool IsFailed() const { return ErrorCode() != emErrorCode::None; }
  emErrorCode ErrorCode() const;
  std::int64_t CompletedSize() const;
  std::int64_t TotalSize() const;
  std::vector<std::string> ImcompleteDownloads() const;
  std::vector<std::string> CompleteDownloads() const;
  std::vector<std::string> FailedDownloads() const;
  // Transfer objects made so far (they are reused).
  int PoolSize() const;

  const std::string URL;
  std::string Root() const;

  static int ConcurrenceLimit();

 private:
  struct State;
  std::shared_ptr<State> state_;
};
