/*
 * Runs a WebRequestDownload against a local server and records what its callbacks report. Run
 * starts a download whose callbacks append to a Seen, then waits for isDone; the test compares the
 * record, the files under root() and the server's requests. Time limits and log output are
 * process-wide, so they are saved and restored around each test.
 */
#pragma once
// One download against the static test server: the file it serves, what the callbacks
// saw, and bounded waits for the end of a run.
#include <gtest/gtest.h>

#include <mutex>
#include <random>

#include "content/download/web_request_download.h"
#include "content/file/file_helper.h"
#include "engine/log.h"
#include "frame/crypto/crypt_utils.h"
#include "tests/content/content_folders.h"
#include "tests/content/run_task.h"
#include "tests/support/static_file_server.h"

// Callbacks may arrive on another thread while the test is looking, so both sides take the mutex
// and the readers return copies.
struct Seen {
  struct Update {
    std::int64_t bytes;
    float progress;
    bool doneAtTheTime;
  };
  std::mutex mutex;
  std::vector<Update> updates;
  std::vector<WebRequestDownload::ErrorCodeEnum> errors;

  std::vector<Update> Updates() {
    std::lock_guard lock(mutex);
    return updates;
  }
  std::vector<WebRequestDownload::ErrorCodeEnum> Errors() {
    std::lock_guard lock(mutex);
    return errors;
  }
};

class DownloadTest : public ContentFolders {
 protected:
  using Code = WebRequestDownload::ErrorCodeEnum;
  using Clock = std::chrono::system_clock;

  void SetUp() override {
    ContentFolders::SetUp();
    saved_ = WebRequestDownload::limits;
    // Short limits make a hanging run fail within seconds. They are static, hence the saved copy.
    WebRequestDownload::limits = {.responseSeconds = 5, .stallSeconds = 5};
    output_ = engine::Log::OutputEnabled();
    engine::Log::SetOutputEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetOutputEnabled(output_);
    WebRequestDownload::limits = saved_;
    ContentFolders::TearDown();
  }

  // The same size and seed give the same bytes, so a failing test can be repeated.
  static std::string Bytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
  }
  // Whole hours survive an HTTP date, which has no fractions of a second. The base is 18250 days
  // after 1970, so Time(1) is 01:00 UTC on 20 December 2019.
  static Clock::time_point Time(int hour) { return Clock::time_point(std::chrono::hours(24 * 365 * 50 + hour)); }

  std::filesystem::path root() const { return data() / "dl"; }
  std::filesystem::path target() const { return root() / "file.bin"; }
  std::filesystem::path temp() const { return root() / "file.bin.download"; }
  std::string url() const { return server.BaseUrl() + "files/"; }

  // Runs one download to its end; false when it does not end within the bound.
  bool Run(WebRequestDownload& download, Seen& seen, std::int64_t speedLimit = 0) {
    download.Start(root().string(), "file.bin", 0, Recorder(seen), ErrorRecorder(seen), speedLimit);
    return WaitFor([&] { return download.isDone(); });
  }

  static WebRequestDownload::UpdateCallback Recorder(Seen& seen) {
    // Holds a reference to seen, which must therefore outlive the run. isDone is read inside the
    // callback to record whether the run had already ended when the update came.
    return [&seen](WebRequestDownload& d, std::int64_t bytes, float, float progress) {
      std::lock_guard lock(seen.mutex);
      seen.updates.push_back({bytes, progress, d.isDone()});
    };
  }
  static WebRequestDownload::ErrorCallback ErrorRecorder(Seen& seen) {
    return [&seen](WebRequestDownload& d) {
      std::lock_guard lock(seen.mutex);
      seen.errors.push_back(d.errorCode());
    };
  }

  // A kept body plus its trailer, as a failed run leaves it.
  void Keep(std::string_view body, Clock::time_point lastModified) {
    // The trailer is 32 characters long, so the file is that much larger than the body it keeps.
    Write(temp(), std::string(body) + ContentDownload::TrailerOf(lastModified));
  }

  test_support::StaticFileServer server;

 private:
  DownloadLimits saved_{};
  bool output_ = true;
};
