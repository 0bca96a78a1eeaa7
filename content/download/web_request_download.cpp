/*
 * Downloads one file over HTTP into a ContentDownload, going on from kept bytes when the server's
 * copy is unchanged. Start opens the temporary file and sends a request; OnHead judges the answer
 * and may send another, OnData writes the body, and OnEnd leads to OnFinish or OnFailed, which
 * report and set isDone_. State is guarded by lock_, and user callbacks run while it is held.
 * Dropped streams are moved into a Doomed list declared before the lock, so they are destroyed
 * after its release, on early returns too.
 */
#include "content/download/web_request_download.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/log.h"
#include "engine/time.h"

namespace {

// A run sends at most this many requests: the first, the ranged one after a 304, and a
// refetch from byte 0 for an answer that does not continue the kept bytes.
constexpr int kMaxRequestsPerRun = 4;

bool IsHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The first byte of "bytes N-M/T"; none when the header is missing or malformed.
std::optional<std::int64_t> RangeStart(const engine::HttpResponseHead& head) {
  const auto header = engine::FindHeader(head.headers, "Content-Range");
  if (!header) return std::nullopt;
  std::string_view text = *header;
  if (!text.starts_with("bytes ")) return std::nullopt;
  text.remove_prefix(6);
  std::int64_t start = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), start);
  if (error != std::errc{} || end == text.data() + text.size() || *end != '-') return std::nullopt;
  return start;
}

}  // namespace

const char* WebRequestDownload::ErrorCodeName(ErrorCodeEnum code) {
  switch (code) {
    case ErrorCodeEnum::None: return "None";
    case ErrorCodeEnum::Cancel: return "Cancel";
    case ErrorCodeEnum::NoResponse: return "NoResponse";
    case ErrorCodeEnum::DownloadError: return "DownloadError";
    case ErrorCodeEnum::TimeOut: return "TimeOut";
    case ErrorCodeEnum::Abort: return "Abort";
    case ErrorCodeEnum::NotFound: return "NotFound";
    case ErrorCodeEnum::Forbidden: return "Forbidden";
    case ErrorCodeEnum::SpaceNotEnough: return "SpaceNotEnough";
    case ErrorCodeEnum::FileMissing: return "FileMissing";
    case ErrorCodeEnum::UnmatchedLength: return "UnmatchedLength";
  }
  return "None";
}

WebRequestDownload::WebRequestDownload(std::string url) : url_(std::move(url)) {}

WebRequestDownload::~WebRequestDownload() {
  Doomed doomed;
  {
    Lock lock(lock_);
    // No callback runs and no error code is set here. Passing true leaves an unanswered file as it
    // was, so a later download can still resume from it.
    if (contentFile_) contentFile_->CloseFailed(true);
    contentFile_.reset();
    DropRequest(doomed);
  }
}

std::string WebRequestDownload::localName() const {
  Lock lock(lock_);
  return localName_;
}

std::string WebRequestDownload::rootPath() const {
  Lock lock(lock_);
  return rootPath_;
}

std::string WebRequestDownload::fullName() const {
  Lock lock(lock_);
  if (rootPath_.empty() || localName_.empty()) return {};
  return (std::filesystem::path(rootPath_) / localName_).string();
}

std::int64_t WebRequestDownload::length() const {
  Lock lock(lock_);
  return length_;
}

void WebRequestDownload::setLength(std::int64_t length) {
  Lock lock(lock_);
  length_ = length;
}

std::int64_t WebRequestDownload::completedSize() const {
  Lock lock(lock_);
  return completedSize_;
}

std::int64_t WebRequestDownload::totalSize() const {
  Lock lock(lock_);
  return totalSize_;
}

std::int64_t WebRequestDownload::speedLimit() const {
  Lock lock(lock_);
  return speedLimit_;
}

float WebRequestDownload::progress() const {
  Lock lock(lock_);
  if (totalSize_ <= 0) return 0;
  // completedSize_ counts this run alone, so the kept bytes are added: 1000 kept and 500 received
  // of 2000 give 0.75. An unknown total gives 0.
  const std::int64_t kept = contentFile_ ? contentFile_->lastTimeCompletedLength : 0;
  return static_cast<float>(static_cast<double>(kept + completedSize_) / static_cast<double>(totalSize_));
}

void WebRequestDownload::Start(const std::string& root, const std::string& localFileName, std::int64_t /*fullLength*/,
                               UpdateCallback notify, ErrorCallback error, std::int64_t speedLimit) {
  engine::Application::SetNeverSleep(true);
  engine::Application::SetRunInBackground(true);
  Doomed doomed;
  Lock lock(lock_);
  // Comes before the new callbacks are stored, so a run still downloading reports Abort to its own
  // error callback.
  AbortLocked(doomed);
  localName_ = localFileName;
  rootPath_ = root;
  speedLimit_ = speedLimit;
  onDownloadUpdate_ = std::move(notify);
  onDownloadError_ = std::move(error);
  isDone_.store(false, std::memory_order_release);
  errorCode_.store(ErrorCodeEnum::None, std::memory_order_release);
  completedSize_ = 0;
  refetches_ = 0;
  // fullName takes lock_ again while Start holds it, so lock_ has to be of a kind that one thread
  // may take twice.
  const std::string target = fullName();
  if (target.empty()) {
    engine::Log::Error("WebRequestDownload - no folder or no file name to download into");
    OnFailed(ErrorCodeEnum::NoResponse, doomed);
  } else {
    contentFile_ = std::make_unique<ContentDownload>(target);
    // A failed open does not stop the request; OnData finds no file at the first body bytes and
    // ends the run with DownloadError.
    contentFile_->OpenFile(false, true);
    Download(0, doomed);
  }
  lock.unlock();
  doomed.clear();
}

engine::Task WebRequestDownload::StartYield(std::string root, std::string localFileName, std::int64_t fullLength,
                                            UpdateCallback notify, ErrorCallback error, std::int64_t speedLimit) {
  Start(root, localFileName, fullLength, std::move(notify), std::move(error), speedLimit);
  // The task uses this object until the wait ends, so the object has to live at least that long.
  co_await WaitForWebRequestDownload{*this};
}

void WebRequestDownload::Abort() {
  Doomed doomed;
  Lock lock(lock_);
  AbortLocked(doomed);
  lock.unlock();
  doomed.clear();
}

// Needs lock_ held. With no file in the Downloading state it does nothing, so it can be called
// between runs.
void WebRequestDownload::AbortLocked(Doomed& doomed) {
  if (contentFile_ && contentFile_->state == ContentDownload::ContentStateEnum::Downloading)
    OnFailed(ErrorCodeEnum::Abort, doomed);
}

// Unlike Abort, this does not end a running download at once: it marks the file, and OnData sees
// the mark before it writes its next piece and fails the run with Cancel.
void WebRequestDownload::Cancel() {
  Lock lock(lock_);
  if (contentFile_ && contentFile_->state == ContentDownload::ContentStateEnum::Downloading)
    contentFile_->state = ContentDownload::ContentStateEnum::Canceling;
  else
    isDone_.store(true, std::memory_order_release);
}

void WebRequestDownload::Download(std::int64_t range, Doomed& doomed) {
  beginTime_ = std::chrono::steady_clock::now();
  // The two parts are joined with no slash added, so url_ has to end with whatever separates it
  // from the file name.
  const std::string address = url_ + localName_;
  if (!IsHttpUrl(address)) {
    engine::Log::Error("WebRequestDownload - \"" + localName_ + "\" download failed!\nMessage:not an HTTP address: " +
                       address);
    OnFailed(ErrorCodeEnum::NoResponse, doomed);
    return;
  }
  engine::HttpStreamSpec spec;
  spec.request.url = address;
  // Kept lengths and ranges count bytes of the plain file, so a compressed body must not be sent:
  // its offsets and length would not match.
  spec.request.headers = {{"Accept-Encoding", "identity"}, {"Connection", "close"}};
  // Resuming takes two requests. The first, with range 0, asks for the file if it changed since
  // the kept time; a 304 then leads to a second one for the rest, where If-Range makes the server
  // send the whole file should it have changed in between. With nothing kept, lastModified is
  // unset and the first is a plain fetch.
  if (range != 0) {
    spec.request.range = engine::HttpRange{range};
    spec.request.ifRange = contentFile_->lastModified;
  } else {
    spec.request.ifModifiedSince = contentFile_->lastModified;
  }
  spec.request.stallSeconds = limits.stallSeconds;
  // The limit is in units of 1024 bytes per second, so 100 becomes 102400; 0 or less sets no
  // limit.
  if (speedLimit_ > 0) spec.request.maxReceiveBytesPerSecond = speedLimit_ * 1024;
  spec.headerTimeoutSeconds = limits.responseSeconds;
  ranged_ = range != 0;
  // The callbacks carry their request's number, so that a late call from a replaced request can be
  // told from one of the present request.
  const std::uint64_t serial = ++request_;
  stream_ = engine::Http::Stream(
      std::move(spec),
      {.onHeaders = [this, serial](const engine::HttpResponseHead& head) { OnHead(serial, head); },
       .onData = [this, serial](std::string_view bytes) { OnData(serial, bytes); },
       .onEnd = [this, serial](const engine::HttpStreamEnd& end) { OnEnd(serial, end); }});
}

bool WebRequestDownload::Refetch(Doomed& doomed) {
  // Counts the requests after the first: the first three increments may go on, which makes four
  // requests, and the fourth increment ends the run. Without this cap a server that keeps sending
  // an unusable answer would be asked forever.
  if (++refetches_ >= kMaxRequestsPerRun) {
    engine::Log::Error("WebRequestDownload - \"" + localName_ + "\" download failed!\nMessage:the server keeps answering "
                       "with what cannot continue the file");
    OnFailed(ErrorCodeEnum::DownloadError, doomed);
    return false;
  }
  DropRequest(doomed);
  if (!contentFile_->Restart()) {
    OnFailed(ErrorCodeEnum::DownloadError, doomed);
    return false;
  }
  Download(0, doomed);
  return true;
}

void WebRequestDownload::OnHead(std::uint64_t request, const engine::HttpResponseHead& head) {
  Doomed doomed;
  Lock lock(lock_);
  // Past this check contentFile_ is used without a null test, so Current may be true only while
  // there is one.
  if (!Current(request)) return;
  const std::int64_t announced = head.contentLength > 0 ? head.contentLength : 0;
  switch (head.status) {
    case 200:
      totalSize_ = length_ = announced;
      // A 200 carries the whole file, even in reply to a ranged request, so the kept bytes have to
      // go before the body is written from 0.
      contentFile_->Restart();
      contentFile_->Attach(head.lastModified);
      break;
    case 206: {
      const std::int64_t kept = contentFile_->lastTimeCompletedLength;
      // A missing or malformed Content-Range compares unequal as well. Bytes from another offset,
      // appended after the kept ones, would give a corrupt file.
      if (RangeStart(head) != kept) {
        Refetch(doomed);
        break;
      }
      // A 206 announces the length of the remaining part, so 1000 kept and 500 announced make
      // 1500. When no length is stated the total is 0, for which CloseCompleted accepts a
      // non-empty file of whatever size.
      totalSize_ = length_ = head.contentLength >= 0 ? kept + head.contentLength : 0;
      contentFile_->CutToKept();
      contentFile_->Attach(head.lastModified);
      break;
    }
    case 304:
      // After a conditional request a 304 confirms the kept bytes, and the rest is asked for.
      // After a ranged one it ends the run with Abort, a code for which OnFailed does not keep the
      // bytes.
      if (ranged_) {
        OnFailed(ErrorCodeEnum::Abort, doomed);
      } else if (contentFile_->lastTimeCompletedLength == 0 || ++refetches_ >= kMaxRequestsPerRun) {
        OnFailed(ErrorCodeEnum::NoResponse, doomed);
      } else {
        DropRequest(doomed);
        Download(contentFile_->lastTimeCompletedLength, doomed);
      }
      break;
    case 416:  // the kept bytes are the whole file, or more: fetch it whole again
      Refetch(doomed);
      break;
    case 404: OnFailed(ErrorCodeEnum::NotFound, doomed); break;
    case 403: OnFailed(ErrorCodeEnum::Forbidden, doomed); break;
    default: OnFailed(ErrorCodeEnum::NoResponse, doomed); break;
  }
  lock.unlock();
  doomed.clear();
}

void WebRequestDownload::OnData(std::uint64_t request, std::string_view bytes) {
  Doomed doomed;
  Lock lock(lock_);
  // Body bytes of an answer that was not attached are ignored. The condition is tested again for
  // each piece because the update callback may abort or restart this download, which replaces
  // contentFile_.
  while (Current(request) && contentFile_->attached() && !bytes.empty()) {
    if (contentFile_->state == ContentDownload::ContentStateEnum::Canceling) {
      OnFailed(ErrorCodeEnum::Cancel, doomed);
      break;
    }
    if (!contentFile_->hasFile()) {
      engine::Log::Error("WebRequestDownload - rs.FS==null  " + localName_);
      OnFailed(ErrorCodeEnum::DownloadError, doomed);
      break;
    }
    // Small pieces let a Cancel take effect and progress be reported within one large delivery:
    // 2500 bytes are written as 1024, 1024 and 452.
    const std::string_view piece = bytes.substr(0, ContentDownload::BUFFER_SIZE);
    bytes.remove_prefix(piece.size());
    if (const int error = contentFile_->Write(piece); error != 0) {
      engine::Log::Error("WebRequestDownload - \"" + localName_ + "\" download failed!\nMessage:" + std::strerror(error));
      // A full disk and a used-up quota are told apart from other write errors, so that the caller
      // can ask for space to be freed.
      OnFailed(error == ENOSPC || error == EDQUOT ? ErrorCodeEnum::SpaceNotEnough : ErrorCodeEnum::DownloadError, doomed);
      break;
    }
    completedSize_ += static_cast<std::int64_t>(piece.size());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginTime_).count();
    // The average since this request was sent, in units of 1024 bytes per second: 512000 bytes
    // after 2 seconds give 250. The lower bound on the time avoids a division by zero.
    const auto speed = static_cast<float>(static_cast<double>(completedSize_) / 1024.0 / std::max(seconds, 1e-6));
    if (onDownloadUpdate_) onDownloadUpdate_(*this, static_cast<std::int64_t>(piece.size()), speed, progress());
  }
  lock.unlock();
  doomed.clear();
}

void WebRequestDownload::OnEnd(std::uint64_t request, const engine::HttpStreamEnd& end) {
  Doomed doomed;
  Lock lock(lock_);
  // A request the run no longer waits for (aborted, timed out, replaced) changes nothing.
  if (!Current(request)) return;
  // A stream that ends without error but was never attached has brought no usable body, so it
  // counts as a failure.
  if (contentFile_->attached() && end.kind == engine::HttpErrorKind::None) {
    OnFinish(doomed);
  } else {
    engine::Log::Error("WebRequestDownload - \"" + localName_ + "\" download failed!\nMessage:" + end.errorText);
    // TimeOut is kept for silence before an answer was accepted; a stall in the middle of the body
    // becomes DownloadError.
    OnFailed(!contentFile_->attached() && end.kind == engine::HttpErrorKind::Timeout ? ErrorCodeEnum::TimeOut
                                                                                     : ErrorCodeEnum::DownloadError,
             doomed);
  }
  lock.unlock();
  doomed.clear();
}

void WebRequestDownload::OnFinish(Doomed& doomed) {
  // The file and the request are let go before the callbacks run, so a Start from the last report
  // finds no old run to abort.
  const ContentDownload::Finish finish = contentFile_->CloseCompleted(totalSize_);
  contentFile_.reset();
  DropRequest(doomed);
  if (finish != ContentDownload::Finish::Completed) {
    errorCode_.store(finish == ContentDownload::Finish::FileMissing ? ErrorCodeEnum::FileMissing
                                                                    : ErrorCodeEnum::UnmatchedLength,
                     std::memory_order_release);
    if (onDownloadError_) onDownloadError_(*this);
  }
  // Set after the error code, so that a poller that sees the run done also sees how it ended.
  isDone_.store(true, std::memory_order_release);
  // The last report may start the next file on this same download, which replaces the
  // callbacks while this one still runs.
  const UpdateCallback notify = onDownloadUpdate_;
  // This report also follows a failed end check, so a progress of 1 does not by itself mean
  // success.
  if (notify) notify(*this, 0, 0, 1);
}

// Resets contentFile_, so callers have to leave their loop or return without using it again. It
// may be null on entry, as when Start has no target name. The error callback runs before isDone_
// is set, with the code already stored.
void WebRequestDownload::OnFailed(ErrorCodeEnum code, Doomed& doomed) {
  engine::Log::Error(std::string("OnFailed: ") + ErrorCodeName(code));
  if (contentFile_) {
    // Before any answer the kept bytes stay for a time-out or a lost connection: the
    // server said nothing about them.
    contentFile_->CloseFailed(code == ErrorCodeEnum::TimeOut || code == ErrorCodeEnum::DownloadError);
    contentFile_.reset();
  }
  DropRequest(doomed);
  errorCode_.store(code, std::memory_order_release);
  engine::Log::Error(url_ + localName_ + "\n==>ERROR_CODE:" + ErrorCodeName(code));
  if (onDownloadError_) onDownloadError_(*this);
  isDone_.store(true, std::memory_order_release);
}

// Moves the stream out instead of destroying it, since the caller holds lock_; the caller clears
// doomed once the lock is released.
void WebRequestDownload::DropRequest(Doomed& doomed) {
  if (stream_) doomed.push_back(std::move(stream_));
}
