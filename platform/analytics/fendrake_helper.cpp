#include "platform/analytics/fendrake_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"
#include "frame/gate/game_gate.h"
#include "frame/save/user_data_manager.h"
#include "frame/settings/ab_test.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_device_facts.h"
#include "platform/analytics/fendrake_event_text.h"
#include "platform/analytics/fendrake_settings.h"
#include "platform/analytics/fendrake_sign.h"
#include "platform/analytics/fendrake_time.h"
#include "platform/analytics/install_request.h"
#include "platform/analytics/json_quote.h"
#include "platform/bridge/qz_native.h"

namespace {

constexpr const char* kInstallKey = "_FD_INSTALL";
constexpr const char* kSeqKey = "FendrakeSeq";
constexpr const char* kSessionIndexKey = "SessionIndex";
constexpr const char* kSessionOverKey = "SessionOver";
constexpr const char* kCoinKey = "FD_Coin";
constexpr const char* kStarKey = "star";
constexpr auto kResumeGuard = std::chrono::seconds(2);

using Clock = engine::WallClock;

bool NetworkReachable() { return engine::Network::reachability() != engine::NetworkReachability::NotReachable; }

const char* ReachabilityName() {
  switch (engine::Network::reachability()) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::Carrier: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::LAN: return "ReachableViaLocalAreaNetwork";
  }
  return "";
}

long long LocalSecondNow() { return UnixSeconds(Clock::UtcNow() + Clock::UtcOffset()); }

int NextSeq() {
  int seq = engine::Prefs::GetInt(kSeqKey, 1);
  if (seq > FendrakeHelper::kMaxSeq || seq < 1) seq = 1;
  engine::Prefs::SetInt(kSeqKey, seq + 1);
  engine::Prefs::Save();
  return seq;
}

int FendrakeHelperLevel() {
  return GameGate::isLoad ? UserDataManager::instance().Star() : engine::Prefs::GetInt(kStarKey, 0);
}

void LogDropped(std::string_view what) {
  engine::Log::Info(fmt::format("<color=#00FF00>网络异常,暂缓发送:{}</color>", what));
}

}  // namespace

FendrakeHelper::FendrakeHelper(std::string appId, std::string appKey)
    : appId_(std::move(appId)), appKey_(std::move(appKey)) {
  const std::string& base = FendrakeSettings::Current().trackBaseUrl;
  if (base.empty()) engine::Log::Error("FendrakeHelper: no tracking address (trackBaseUrl of Settings/AnalyticsSettings)");
  fdUrl_ = base + "/v1/track/" + appId_;
  domesticActiveUrl_ = base + "/installs.do/fendrake/";
}

void FendrakeHelper::Init(const std::string& appId, const std::string& appKey) {
  if (instance_) return;
  engine::GameObject* object = engine::World::CreateObject(kObjectName);
  engine::World::DontDestroyOnLoad(object);
  object->AddComponent<FendrakeHelper>(appId, appKey);
}

void FendrakeHelper::Awake() {
  instance_ = this;
  const TimePoint now = Clock::UtcNow();
  firstResumeNoticeTime_ = now;
  sessionStartTime_ = now;
  lastTickLocalSecond_ = LocalSecondNow();
  FDBrokenNetworkLog::Init(&gameObject(), [this](const std::string& events) { ResendTrackFDEvent(events); });

  if (engine::Prefs::GetInt(kInstallKey, 0) == 0) {
    AbTest::InstallInit();
    AbTest::LoginInit();
    engine::Prefs::SetInt(kInstallKey, 1);
    engine::Prefs::Save();
    QZNative& bridge = QZNative::Instance();
    TrackJust("$install", {bridge.GetVantorBIStyleDeviceType(), bridge.GetDeviceOSFullname(), 0,
                           FendrakeDeviceFacts::Current().timeZoneName});
    TrackDomesticActiveUser();
  }
  AbTest::LoginInit();

  // The handle reads as none once this object is gone, so a later bridge event is dropped.
  QZNative::Instance().OnRealNameAuthenticationSuceess.Add([self = handle<FendrakeHelper>()] {
    if (self) Track("certification");
  });
}

void FendrakeHelper::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void FendrakeHelper::TriggerAppStartEvent() {
  if (instance_) instance_->OnResume();
}

FendrakeHelper* FendrakeHelper::Accepting(const Params& params) {
  if (!instance_) {
    engine::Log::Warning("未正确初始化[FendrakeHelper],请在游戏启动调用FendrakeHelper.Init!此次操作将不做统计!");
    return nullptr;
  }
  if (params.size() > kMaxParams) {
    engine::Log::Warning("Fendrake 统计参数不能超过8个!此次操作将不做统计!");
    return nullptr;
  }
  return instance_;
}

void FendrakeHelper::Track(std::string_view eventName, Params params) {
  if (FendrakeHelper* self = Accepting(params)) self->Record(eventName, params, false);
}

void FendrakeHelper::TrackJust(std::string_view eventName, Params params) {
  if (FendrakeHelper* self = Accepting(params)) self->Record(eventName, params, true);
}

void FendrakeHelper::TrackADS(std::string_view adKind, int actionId, int originId, AdsFailReason reason) {
  QZNative& bridge = QZNative::Instance();
  const char* network = bridge.IsWifiNetworkAvailable() ? "ReachableViaLocalAreaNetwork"
                        : bridge.IsNetworkAvailable()   ? "ReachableViaCarrierDataNetwork"
                                                        : "NotReachable";
  Track(adKind, {actionId, originId, AdsFailReasonName(reason), network});
}

void FendrakeHelper::TrackPayEvent(const std::string& revenue, const std::string& currency,
                                   const std::string& productId, const std::string& productName) {
  Track("$pay", {revenue, currency, productId, productName});
}

void FendrakeHelper::LevelStart(LevelStartType type) {
  gameTime.StartRecord();
  backTime.ResetRecordTime();
  VideoTime.ResetRecordTime();
  TrackJust("levelStart", {type});
  ++levelStartNum;
}

void FendrakeHelper::LevelEnd(LevelEndType type) {
  TrackJust("levelEnd", {gameTime.GetTime() - backTime.totalSeconds - VideoTime.totalSeconds, type});
}

std::string FendrakeHelper::GetConfVersion() { return AbTest::ReportedConfVersion(); }

long long FendrakeHelper::ConvertToUnixTimestamp(TimePoint moment) { return UnixSeconds(moment); }

std::string_view FendrakeHelper::AdsFailReasonName(AdsFailReason reason) {
  switch (reason) {
    case AdsFailReason::None: return "";
    case AdsFailReason::NetworkNotReachable: return "NetworkNotReachable";
    case AdsFailReason::NotReady: return "NotReady";
    case AdsFailReason::UserCancel: return "UserCancel";
    case AdsFailReason::Timeout: return "Timeout";
    case AdsFailReason::Cooldown: return "Cooldown";
  }
  return "";
}

std::string FendrakeHelper::GetLocalTimeZone() { return GmtOffsetText(Clock::UtcOffset()); }

// Events

void FendrakeHelper::Record(std::string_view eventName, const Params& params, bool alone) {
  std::string text = ToJson(eventName, params);
  if (!NetworkReachable()) {
    FDBrokenNetworkLog::AddNewLog(text);
    LogDropped(eventName);
  } else if (alone) {
    DoSend(text, false);
  } else {
    SaveJson(std::move(text));
  }
}

std::string FendrakeHelper::ToJson(std::string_view eventName, const Params& params) {
  const FendrakeEventStamp stamp{.unixTime = UnixSecondsRounded(Clock::UtcNow()),
                                 .seq = NextSeq(),
                                 .wifi = engine::Network::reachability() == engine::NetworkReachability::LAN,
                                 .appVersion = engine::Application::Version(),
                                 .confVersion = GetConfVersion(),
                                 .level = FendrakeHelperLevel()};
  std::string text;
  if (eventName == "$install") {
    const FendrakeDeviceFacts facts = FendrakeDeviceFacts::Current();
    text = FendrakeEventText(eventName, params, stamp, &facts);
  } else {
    text = FendrakeEventText(eventName, params, stamp);
  }
  engine::Log::Info(fmt::format("Fendrake event {} device {}", text, QZNative::Instance().GetDeviceUID()));
  return text;
}

void FendrakeHelper::SaveJson(std::string eventText) {
  std::string& target = isSending_ ? waitJson_ : sendJson_;
  if (!target.empty()) target += ',';
  target += eventText;
}

void FendrakeHelper::Update() {
  const float delta = engine::Time::unscaledDeltaTime();
  if (!isSending_ && !sendJson_.empty()) {
    costTime_ += delta;
    if (costTime_ >= SEND_GAP_TIME) TimeSend();
  }
  tickElapsed_ += delta;
  if (tickElapsed_ >= 1.0f) {
    tickElapsed_ = std::fmod(tickElapsed_, 1.0f);
    OnTickBySecond();
  }
}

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
  if (!NetworkReachable()) {
    FDBrokenNetworkLog::AddNewLog(events);
    if (batch) ResetSend();
    LogDropped(body);
    co_return;
  }
  const auto request = engine::Http::Send({.method = engine::HttpMethod::Post,
                                           .url = fdUrl_,
                                           .headers = {{"Content-Type", "application/json"},
                                                       {"sign", FendrakeSign(body, appKey_)}},
                                           .body = body,
                                           .timeoutSeconds = FendrakeSettings::Current().postTimeoutSeconds});
  co_await engine::WaitHttp{*request};

  const engine::HttpResult& result = request->result();
  if (result.kind == engine::HttpErrorKind::Timeout) {
    engine::Log::Info("FD error is :Request timeout");
    CheckResend(std::move(body), std::move(events), batch, attempt);
  } else if (result.kind == engine::HttpErrorKind::Network) {
    engine::Log::Info("FD error is :" + result.errorText);
    if (batch) ResetSend();
  } else if (result.status == 200) {
    if (result.body.empty())
      engine::Log::Info("<color=#00FF00>FD request successed:</color>" + body);
    else
      engine::Log::Info("FD Server response error is:" + result.body);
    if (batch) ResetSend();
  } else if (std::to_string(result.status).starts_with('5')) {
    engine::Log::Info(fmt::format("FD Server error1 is :{},{}", result.status, result.body));
    CheckResend(std::move(body), std::move(events), batch, attempt);
  } else {
    engine::Log::Info(fmt::format("FD Server error2 is :{},{}", result.status, result.body));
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
                                           .timeoutSeconds = FendrakeSettings::Current().installTimeoutSeconds});
  co_await engine::WaitHttp{*request};
  if (request->result().kind == engine::HttpErrorKind::None)
    engine::Log::Info("FD Get Method succeeds.");
  else
    engine::Log::Info("FD Get Method Error is " + request->result().errorText);
}

// Sessions

void FendrakeHelper::OnApplicationPause(bool paused) {
  if (paused)
    OnPause();
  else
    OnResume();
}

void FendrakeHelper::OnResume() {
  const TimePoint now = Clock::UtcNow();
  // The start-up call and a resume notice that follows it within 2 s make one login.
  if (resumeNoticeNum_ == 2 && now - firstResumeNoticeTime_ < kResumeGuard) {
    ++resumeNoticeNum_;
    return;
  }
  if (resumeNoticeNum_ == 1) firstResumeNoticeTime_ = now;
  if (resumeNoticeNum_ <= 2) ++resumeNoticeNum_;
  // A midnight spent in the background makes no cut.
  lastTickLocalSecond_ = LocalSecondNow();

  const std::string coin = engine::Prefs::GetString(kCoinKey, "");
  TrackJust("$login", {coin.empty() ? std::string("0") : coin});
  sessionStartTime_ = now;
  backTime.RecordTime();
  UpdateSessionIndex();
}

void FendrakeHelper::UpdateSessionIndex() {
  long long lastEnd = 0;
  const std::string stored = engine::Prefs::GetString(kSessionOverKey, "0");
  std::from_chars(stored.data(), stored.data() + stored.size(), lastEnd);
  const long long start = ConvertToUnixTimestamp(sessionStartTime_);
  if (start < lastEnd || start - lastEnd > SESSION_INTERUPTION_THRESHOLD) {
    engine::Prefs::SetInt(kSessionIndexKey, engine::Prefs::GetInt(kSessionIndexKey, 0) + 1);
    engine::Prefs::Save();
  }
}

void FendrakeHelper::OnPause() {
  if (!isSending_) TimeSend();
  TrackJust("background", {SecondsSinceSessionStart(), levelStartNum});
  levelStartNum = 0;
  backTime.StartRecord();
  TrackSessionRecord2();
}

void FendrakeHelper::TrackSessionRecord2() {
  engine::Prefs::SetString(kSessionOverKey, std::to_string(UnixSeconds(Clock::UtcNow())));
  const auto length = static_cast<long long>(std::floor(SecondsSinceSessionStart()));
  if (length <= 0) return;
  TrackJust("$session", {length, engine::Prefs::GetInt(kSessionIndexKey, 0)});
}

void FendrakeHelper::OnTickBySecond() {
  const long long now = LocalSecondNow();
  const DayCuts cuts = DayCutsCrossed(lastTickLocalSecond_, now);
  lastTickLocalSecond_ = now;
  if (cuts.endOfDay) {
    const double seconds = SecondsSinceSessionStart();
    TrackJust("background", {seconds, levelStartNum});
    levelStartNum = 0;
    TrackJust("$session", {static_cast<long long>(std::floor(seconds)), engine::Prefs::GetInt(kSessionIndexKey, 0)});
  }
  if (cuts.midnight) {
    TrackJust("$login", {engine::Prefs::GetString(kCoinKey, "")});
    sessionStartTime_ = Clock::UtcNow();
    engine::Prefs::SetInt(kSessionIndexKey, engine::Prefs::GetInt(kSessionIndexKey, 0) + 1);
    engine::Prefs::Save();
  }
}

double FendrakeHelper::SecondsSinceSessionStart() const {
  return std::chrono::duration<double>(Clock::UtcNow() - sessionStartTime_).count();
}
