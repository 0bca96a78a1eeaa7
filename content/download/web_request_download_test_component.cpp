/*
 * Runs one download when the component starts and logs its progress, its error and its end. The
 * request lives in a member, so it outlasts the frames the task waits through.
 */
#include "content/download/web_request_download_test_component.h"

#include <fmt/format.h>

#include "content/file/platform.h"
#include "engine/log.h"
#include "engine/params.h"

void WebRequestDownloadTest::Configure(const engine::Params& params) {
  baseUrl_ = params.value<std::string>("baseUrl", "");
}

void WebRequestDownloadTest::Start() { engine::TaskRunner::Start(Run(), this); }

engine::Task WebRequestDownloadTest::Run() {
  request = std::make_unique<WebRequestDownload>(baseUrl_);
  co_await engine::WaitTask{request->StartYield(
      Platform::PERSISTENT_DATA_PATH(), "p001main", 0,
      [](WebRequestDownload&, std::int64_t bytes, float speed, float progress) {
        engine::Log::Info(fmt::format("---->{}   {}KB/S  {}%", bytes, speed, progress * 100));
      },
      [](WebRequestDownload& download) { engine::Log::Error(WebRequestDownload::ErrorCodeName(download.errorCode())); },
      200)};
  // Nothing here checks errorCode, so this line does not tell success from failure.
  engine::Log::Error("----Finished");
}
