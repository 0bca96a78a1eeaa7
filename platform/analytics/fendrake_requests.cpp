// The analytics client's requests: the batch and single posts with their resend rule,
// the replay of queued entries and the install request.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/analytics/fendrake_settings.h"
#include "platform/analytics/fendrake_sign.h"
#include "platform/analytics/install_request.h"
#include "platform/analytics/json_quote.h"
#include "platform/analytics/reachability.h"
#include "platform/bridge/qz_native.h"

namespace {

// The service answers with an empty body, or a short complaint; anything longer is no
// answer of its own.
constexpr std::int64_t kAnswerMaxBytes = 16 * 1024;

}  // namespace

void FendrakeHelper::TimeSend() {
  if (sendJson_.empty()) return;
  costTime_ = 0;
  // Set before the post starts: a post that finds no network releases the batch at once.
  isSending_ = true;
  DoSend(sendJson_, true);
}

void FendrakeHelper::ResetSend() {
  isSending_ = false;
  sendJson_ = std::move(waitJson_);
  waitJson_.clear();
}

void FendrakeHelper::DoSend(const std::string& events, bool batch) {
  std::string body = "{";
  body += "\"$uid\":" + JsonQuoted(QZNative::Instance().GetDeviceUID());
  body += ",\"$client\":\"Android\"";
  body += ",\"$timezone\":" + JsonQuoted(GetLocalTimeZone());
  body += ",\"$events\":[" + events + "]}";
  engine::TaskRunner::Start(Post(std::move(body), events, batch, 0), this);
}

engine::Task FendrakeHelper::Post(std::string body, std::string events, bool batch, int attempt) {
  engine::Log::Info(std::string("POST网络状态:") + ReachabilityName());
  if (!configured_) {
    if (batch) ResetSend();
    co_return;
  }
  if (!NetworkReachable()) {
    FDBrokenNetworkLog::AddNewLog(events);
    if (batch) ResetSend();
    LogHeldBack(body);
    co_return;
  }
  const auto request = engine::Http::Send({.method = engine::HttpMethod::Post,
                                           .url = fdUrl_,
                                           .headers = {{"Content-Type", "application/json"},
                                                       {"sign", FendrakeSign(body, appKey_)}},
                                           .body = body,
                                           .timeoutSeconds = FendrakeSettings::Current().postTimeoutSeconds,
                                           .maxBodyBytes = kAnswerMaxBytes});
  co_await engine::WaitHttp{*request};

  const engine::HttpResult& result = request->result();
  if (result.kind == engine::HttpErrorKind::Timeout) {
    engine::Log::Info("FD error is :Request timeout");
    CheckResend(std::move(body), std::move(events), batch, attempt);
  } else if (result.kind == engine::HttpErrorKind::Network) {
    engine::Log::Info("FD error is :" + result.errorText);
    // The request found that there is no network: its events wait in the offline queue,
    // as they would have had that been known when the post started.
    if (!NetworkReachable()) {
      FDBrokenNetworkLog::AddNewLog(events);
      LogHeldBack(body);
    }
    if (batch) ResetSend();
  } else if (result.status == 200) {
    if (result.body.empty())
      engine::Log::Info("<color=#00FF00>FD request successed:</color>" + body);
    else
      engine::Log::Info("FD Server response error is:" + engine::LogExcerpt(result.body));
    if (batch) ResetSend();
  } else if (std::to_string(result.status).starts_with('5')) {
    engine::Log::Info(fmt::format("FD Server error1 is :{},{}", result.status, engine::LogExcerpt(result.body)));
    CheckResend(std::move(body), std::move(events), batch, attempt);
  } else {
    engine::Log::Info(fmt::format("FD Server error2 is :{},{}", result.status, engine::LogExcerpt(result.body)));
    if (batch) ResetSend();
  }
}

void FendrakeHelper::CheckResend(std::string body, std::string events, bool batch, int attempt) {
  if (attempt + 1 >= RESEND_NUM) {
    if (batch) ResetSend();
    engine::Log::Info("Stop FD Resend");
    return;
  }
  engine::Log::Info("FD Resend");
  engine::TaskRunner::Start(Post(std::move(body), std::move(events), batch, attempt + 1), this);
}

void FendrakeHelper::ResendTrackFDEvent(const std::string& events) {
  engine::Log::Info("<color=#00FF00>RESEND-TRACK-FD-EVENT:</color>\n" + events);
  DoSend(events, false);
}

void FendrakeHelper::TrackDomesticActiveUser() {
  if (!configured_) return;
  QZNative& bridge = QZNative::Instance();
  const InstallRequest request =
      BuildInstallRequest({.appId = appId_,
                           .deviceId = bridge.GetDeviceUID(),
                           .channel = bridge.GetChannelName(),
                           .deviceType = bridge.GetVantorBIStyleDeviceType(),
                           .osFullName = bridge.GetDeviceOSFullname()},
                          domesticActiveUrl_, appKey_);
  engine::Log::Info("Domestic Install Request URL : " + request.url);
  engine::TaskRunner::Start(Get(request.url, request.sign), this);
}

engine::Task FendrakeHelper::Get(std::string url, std::string sign) {
  const auto request = engine::Http::Send({.url = std::move(url),
                                           .headers = {{"sign", std::move(sign)}},
                                           .timeoutSeconds = FendrakeSettings::Current().installTimeoutSeconds,
                                           .maxBodyBytes = kAnswerMaxBytes});
  co_await engine::WaitHttp{*request};
  if (request->result().kind == engine::HttpErrorKind::None)
    engine::Log::Info("FD Get Method succeeds.");
  else
    engine::Log::Info("FD Get Method Error is " + request->result().errorText);
}
