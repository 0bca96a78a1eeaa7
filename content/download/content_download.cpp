/*
 * Keeps a partly received body in a temporary file across attempts and renames it to the target
 * once complete. OpenFile either starts empty or recovers the kept length and time from the
 * trailer; then Restart or CutToKept sets where the answer begins, Attach records its time, and
 * Write appends. CloseFailed or CloseCompleted ends the file. position_ is the offset at which the
 * next byte goes.
 */
#include "content/download/content_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>

#include "content/download/download_file_calls.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochSeconds = 62135596800;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

DownloadFileCalls& DownloadFileSystemCalls() {
  static DownloadFileCalls calls{&::pwrite, &::ftruncate};
  return calls;
}

// Whole seconds become ticks, padded with zeros to 32 digits: 1970-01-01 gives 0 + 62135596800
// seconds, so 621355968000000000 behind 14 zeros. Fractions of a second are dropped.
std::string ContentDownload::TrailerOf(TimePoint time) {
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  return fmt::format("{:032}", (seconds + kEpochSeconds) * kTicksPerSecond);
}

std::optional<ContentDownload::TimePoint> ContentDownload::TimeOfTrailer(std::string_view trailer) {
  if (trailer.size() != FILE_LAST_MODIFIED_SIZE) return std::nullopt;
  std::uint64_t ticks = 0;
  for (char c : trailer) {
    if (c < '0' || c > '9') return std::nullopt;
    // Makes sure that ticks * 10 + 9 still fits in 64 bits before the next digit is taken; the
    // check after the loop then keeps the value within the signed range of the division.
    if (ticks > (UINT64_MAX - 9) / 10) return std::nullopt;
    ticks = ticks * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (ticks > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
  const std::int64_t unixSeconds = static_cast<std::int64_t>(ticks) / kTicksPerSecond - kEpochSeconds;
  return TimePoint(std::chrono::seconds(unixSeconds));
}

// fileFullName is declared before tempFileFullName, so it is already set when the temporary name
// is built from it; target has been moved from by then.
ContentDownload::ContentDownload(std::string target)
    : fileFullName(std::move(target)), tempFileFullName(fileFullName + TEMP_EXTENSION_NAME) {}

ContentDownload::~ContentDownload() { CloseFd(); }

void ContentDownload::CloseFd() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void ContentDownload::RemoveTemp() {
  std::error_code ec;
  fs::remove(tempFileFullName, ec);
}

// On failure the temporary file is deleted, and with failedRetry set one more attempt creates it
// anew. That attempt passes false, so the recursion ends there.
bool ContentDownload::OpenFile(bool isNew, bool failedRetry) {
  std::error_code ec;
  const fs::path folder = fs::path(tempFileFullName).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  std::string failure;
  if (isNew || !fs::exists(tempFileFullName, ec)) {
    engine::Log::Info("WebRequestDownload - OpenFile - create new file\n" + tempFileFullName);
    fd_ = ::open(tempFileFullName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) failure = std::strerror(errno);
    lastTimeCompletedLength = position_ = 0;
    lastModified.reset();
  } else {
    engine::Log::Info("WebRequestDownload - OpenFile - read old file\n" + tempFileFullName);
    fd_ = ::open(tempFileFullName.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
      failure = std::strerror(errno);
    } else {
      struct stat facts {};
      ::fstat(fd_, &facts);
      const std::int64_t length = facts.st_size;
      std::optional<TimePoint> kept;
      // At least one body byte has to precede the trailer: a file of 1032 bytes gives 1000 kept,
      // while one of 32 or fewer is emptied.
      if (length > FILE_LAST_MODIFIED_SIZE) {
        char trailer[FILE_LAST_MODIFIED_SIZE];
        if (::pread(fd_, trailer, sizeof trailer, length - FILE_LAST_MODIFIED_SIZE) == FILE_LAST_MODIFIED_SIZE) {
          kept = TimeOfTrailer(std::string_view(trailer, sizeof trailer));
          if (!kept) engine::Log::Info("WebRequestDownload - ReadLastModified: not a tick count\n" + tempFileFullName);
        }
      }
      // position_ stops before the trailer, which stays in the file for now, so that an attempt
      // without an answer can leave the file resumable. Without a readable time the bytes could
      // not be compared with the server's file, so they are dropped.
      if (kept) {
        lastModified = kept;
        lastTimeCompletedLength = position_ = length - FILE_LAST_MODIFIED_SIZE;
      } else if (DownloadFileSystemCalls().ftruncate(fd_, 0) != 0) {
        failure = std::strerror(errno);
      } else {
        lastTimeCompletedLength = position_ = 0;
        lastModified.reset();
      }
    }
  }
  if (failure.empty()) return true;
  engine::Log::Error("WebRequestDownload - OpenFile:" + failure + "\n" + tempFileFullName);
  CloseFd();
  RemoveTemp();
  return failedRetry && OpenFile(true, false);
}

bool ContentDownload::Restart() {
  if (fd_ < 0 || DownloadFileSystemCalls().ftruncate(fd_, 0) != 0) return false;
  lastTimeCompletedLength = position_ = 0;
  lastModified.reset();
  return true;
}

bool ContentDownload::CutToKept() {
  if (fd_ < 0 || DownloadFileSystemCalls().ftruncate(fd_, lastTimeCompletedLength) != 0) return false;
  position_ = lastTimeCompletedLength;
  return true;
}

void ContentDownload::Attach(std::optional<TimePoint> responseLastModified) {
  attached_ = true;
  responseLastModified_ = responseLastModified;
}

int ContentDownload::Write(std::string_view bytes) {
  if (fd_ < 0) return EBADF;
  while (!bytes.empty()) {
    // pwrite may take fewer bytes than asked, so the loop goes on from the new position_. After an
    // error position_ counts just what was written, which CloseFailed relies on for its cut.
    const ssize_t wrote = DownloadFileSystemCalls().pwrite(fd_, bytes.data(), bytes.size(), position_);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (wrote == 0) return EIO;
    position_ += wrote;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

void ContentDownload::CloseFailed(bool keepUnattached) {
  state = ContentStateEnum::Failed;
  const bool hadFile = fd_ >= 0;
  bool keep = false;
  // With 1000 bytes kept and 200 more received, the file is cut to 1200 and ends at 1232 with the
  // trailer. An answer without a last-modified time leaves nothing to compare later, so its file
  // is deleted.
  if (attached_ && responseLastModified_ && hadFile) {
    // Whatever followed the last byte received (an older trailer) goes first.
    keep = DownloadFileSystemCalls().ftruncate(fd_, position_) == 0 && Write(TrailerOf(*responseLastModified_)) == 0;
  } else if (!attached_) {
    keep = keepUnattached;
  }
  CloseFd();
  if (!keep) RemoveTemp();
}

ContentDownload::Finish ContentDownload::CloseCompleted(std::int64_t expectedLength) {
  state = ContentStateEnum::Completed;
  const std::int64_t length = position_;
  const bool hadFile = fd_ >= 0;
  CloseFd();
  if (!hadFile) return Finish::FileMissing;
  if (length == 0 || (expectedLength != 0 && length != expectedLength)) {
    RemoveTemp();
    return Finish::UnmatchedLength;
  }
  std::error_code ec;
  // Both names lie in one folder, so the rename replaces an existing target in a single step,
  // without a moment when the target is half written.
  fs::rename(tempFileFullName, fileFullName, ec);
  if (ec) {
    RemoveTemp();
    return Finish::FileMissing;
  }
  return Finish::Completed;
}
