#include "platform/analytics/fendrake_helper.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/world.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/analytics/fd_broken_network_log.h"
#include "platform/analytics/fendrake_device_facts.h"
#include "platform/analytics/fendrake_event_text.h"
#include "platform/analytics/fendrake_settings.h"
#include "platform/analytics/fendrake_time.h"
#include "platform/analytics/reachability.h"
#include "platform/bridge/qz_native.h"
#include "platform/platform_hooks.h"

namespace {

constexpr const char* kStarKey = "star";

using Clock = engine::WallClock;

int NextSeq() {
  int seq = engine::Prefs::GetInt(FendrakeHelper::kSeqKey, 1);
  if (seq > FendrakeHelper::kMaxSeq || seq < 1) seq = 1;
  engine::Prefs::SetInt(FendrakeHelper::kSeqKey, seq + 1);
  engine::Prefs::Save();
  return seq;
}

// Events carry the device id: they go only to a private address, signed with a key of the
// form the service issues (16 lower-case hexadecimal digits).
bool SafeToPost(const std::string& base, const std::string& appKey) {
  if (!engine::IsPrivateServiceAddress(base)) {
    engine::Log::Error("FendrakeHelper: the tracking address " + base + " is not https; analytics are off");
    return false;
  }
  if (appKey.size() != 16 || appKey.find_first_not_of("0123456789abcdef") != std::string::npos) {
    engine::Log::Error("FendrakeHelper: the application key is empty or not 16 lower-case hexadecimal digits; "
                       "analytics are off");
    return false;
  }
  return true;
}

int FendrakeHelperLevel() {
  return PlatformHooks::LoadedStars().value_or(engine::Prefs::GetInt(kStarKey, 0));
}

}  // namespace

FendrakeHelper::FendrakeHelper(std::string appId, std::string appKey)
    : appId_(std::move(appId)), appKey_(std::move(appKey)) {
  const std::string& base = FendrakeSettings::Current().trackBaseUrl;
  // Desktop and test builds have no tracking service: events are then not posted.
  // A build that names no address sends nothing, by design: a state, not a fault.
  if (base.empty()) engine::Log::Info("FendrakeHelper: no tracking address configured, analytics are off");
  configured_ = !base.empty() && SafeToPost(base, appKey_);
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
  lastTickLocalSecond_ = LocalSecondsNow();
  FDBrokenNetworkLog::Init(&gameObject(), [this](const std::string& events) { ResendTrackFDEvent(events); });

  if (engine::Prefs::GetInt(kInstallKey, 0) == 0) {
    PlatformHooks::AbTestInstallInit();
    PlatformHooks::AbTestLoginInit();
    engine::Prefs::SetInt(kInstallKey, 1);
    engine::Prefs::Save();
    QZNative& bridge = QZNative::Instance();
    TrackJust("$install", {bridge.GetVantorBIStyleDeviceType(), bridge.GetDeviceOSFullname(), 0,
                           FendrakeDeviceFacts::Current().timeZoneName});
    TrackDomesticActiveUser();
  }
  PlatformHooks::AbTestLoginInit();

  // The handle reads as none once this object is gone, so a later bridge event is dropped.
  QZNative::Instance().OnRealNameAuthenticationSuceess.Add([self = handle<FendrakeHelper>()] {
    if (self) Track("certification");
  });
}

void FendrakeHelper::OnDestroy() {
  if (instance_ != this) return;
  instance_ = nullptr;
  // The queue replays into this client: it goes too (saving its entries), so that a later
  // Init makes a new one wired to the new client.
  if (FDBrokenNetworkLog* queue = FDBrokenNetworkLog::Inst()) engine::World::Destroy(&queue->gameObject());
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
  AnalyticsJournal::Add(eventName, params);
  if (FendrakeHelper* self = Accepting(params)) self->Record(eventName, params, false);
}

void FendrakeHelper::TrackJust(std::string_view eventName, Params params) {
  AnalyticsJournal::Add(eventName, params);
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

void FendrakeHelper::ResetLevels() {
  gamestate = GameState::OutTheGame;
  playAdsGameState = GameState::OutTheGame;
  levelStartNum = 0;
  gameTime = {};
  backTime = {};
  VideoTime = {};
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

std::string FendrakeHelper::GetConfVersion() { return PlatformHooks::ConfVersion(); }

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

void FendrakeHelper::Record(std::string_view eventName, const Params& params, bool alone) {
  std::string text = ToJson(eventName, params);
  if (!NetworkReachable()) {
    FDBrokenNetworkLog::AddNewLog(text);
    LogHeldBack(eventName);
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

void FendrakeHelper::LogHeldBack(std::string_view what) {
  engine::Log::Info(fmt::format("<color=#00FF00>网络异常,暂缓发送:{}</color>", what));
}
