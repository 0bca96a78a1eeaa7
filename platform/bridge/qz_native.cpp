/*
 * Turns calls into numbered actions for the native side, and decodes the text replies into events,
 * volume changes and stored reward state. Requests go out through the CallAction functions;
 * replies enter at Native_Callback, which handles broadcasts itself, offers the rest to
 * HandleActionCallback, and passes what that does not know to the last callback delegate.
 * ShowRewardedVideo and the video replies are tied together by the remembered video key. Start
 * must run before banners are requested, because BannerAllowed quits the application otherwise.
 */
#include "platform/bridge/qz_native.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <optional>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/time.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "platform/bridge/broadcast_registry.h"
#include "platform/bridge/qz_native_variants.h"
#include "platform/bridge/text_split.h"
#include "platform/native/url_opener.h"
#include "platform/platform_hooks.h"
#include "platform/shell/rx_application.h"
#include "platform/sound/master_volume.h"

namespace {

// Sole owner of the bridge object. References from Instance() become invalid once ResetInstance()
// runs, and the next Instance() call builds a new object.
std::unique_ptr<QZNative>& Bridge() {
  static std::unique_ptr<QZNative> bridge;
  return bridge;
}

// The whole text must be an integer in range: "12" passes, while "12a", "+5" and an overflowing
// number fail. After a failure out may still have changed, as "12a" stores 12, so use it only when
// this returns true.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

struct Reply {
  int tag = 0;
  std::string value;
  int action = 0;
};

// Tag, value and action; none unless there are exactly three pieces and the tag and the
// action are integers.
std::optional<Reply> Decode(const std::string& text) {
  // Empty pieces are kept so that a reply with an empty value still has three. A value that
  // contains the separator makes more than three, and the reply is rejected.
  auto pieces = SplitKeepingEmpty(text, QZNative::ACTION_MESSAGE_SEPARATOR.front());
  if (pieces.size() != 3) return std::nullopt;
  Reply reply;
  if (!ParseInt(pieces[0], reply.tag) || !ParseInt(pieces[2], reply.action)) return std::nullopt;
  reply.value = std::move(pieces[1]);
  return reply;
}

// These are the replies ReplyMustWait may hold back; they match the three rewarded video cases in
// HandleActionCallback, so the two lists must change together.
bool IsRewardedVideoAction(int action) { return action == 53 || action == 54 || action == 55; }

void RaiseMoreGameEvent(MoreGameEvent e) {
  // Without a running shell the event is dropped.
  if (RXApplication* shell = RXApplication::AppInstance()) shell->OnMoreGameEvent(e);
}

}  // namespace

QZNative& QZNative::Instance() {
  auto& bridge = Bridge();
  if (!bridge) bridge = std::make_unique<QZNative_Android>();
  return *bridge;
}

void QZNative::ResetInstance() { Bridge().reset(); }

void QZNative::Start(const std::string& packageName) {
  engine::Log::Info("QZNative start, package: " + packageName);
  s_started = true;
  // Both keys default to 1. The first start clears only kFirstRunKey2, so IsFirstRunAfterInstall
  // stays true for that whole session; the second start finds 0 there and clears kFirstRunKey,
  // which makes it false from then on.
  if (engine::Prefs::GetInt(kFirstRunKey2, 1) == 1)
    engine::Prefs::SetInt(kFirstRunKey2, 0);
  else
    engine::Prefs::SetInt(kFirstRunKey, 0);
  engine::Prefs::Save();
}

bool QZNative::IsFirstRunAfterInstall() { return engine::Prefs::GetInt(kFirstRunKey, 1) == 1; }

void QZNative::OpenURL(const std::string& url, bool /*openInApp*/) { UrlOpener::Open(url); }

void QZNative::Broadcast(const std::string& funcName, const std::string& param) {
  BroadcastRegistry::Dispatch(funcName, param);
}

bool QZNative::ReplyMustWait(const std::string& text) const {
  const auto reply = Decode(text);
  // Text that does not decode is not held back, so it goes on to Native_Callback, which discards
  // it.
  return reply && IsRewardedVideoAction(reply->action) && PlatformHooks::SaveRecordPending();
}

void QZNative::Native_Callback(const std::string& text) {
  const auto reply = Decode(text);
  if (!reply) return;
  const auto& [tag, value, action] = *reply;
  // Value holds a function name and its parameter, split at the first comma only: "foo,1,2" calls
  // foo with "1,2". Without a comma nothing is sent, and the delegate is not called either way.
  if (action == 56) {
    const auto comma = value.find(',');
    if (comma != std::string::npos) Broadcast(value.substr(0, comma), value.substr(comma + 1));
    return;
  }
  if (HandleActionCallback(tag, value, action)) return;
  if (last_callback_delegate) last_callback_delegate(tag, value);
}

// True means the action is used up and must not reach the delegate, even where nothing is raised.
bool QZNative::HandleActionCallback(int tag, const std::string& value, int action) {
  switch (action) {
    case 16:
      engine::Application::Quit();
      return true;
    case 53:
      // Set before the event, so a listener that asks IsRewardItemUnlocked already gets true. The
      // key is the one from the last request, as the reply's value is not used here.
      SetRewardItemUnlocked(s_lastRewardedVideoKey, true);
      OnRewardedVideoReward.Raise(s_lastRewardedVideoKey, tag);
      return true;
    case 54:
      // Sound is silenced before the start event and restored before the close event, so close
      // listeners run with the volume already back. The reward case leaves the volume alone.
      MasterVolume::Silence();
      OnRewardedVideoStart.Raise(s_lastRewardedVideoKey, tag);
      return true;
    case 55:
      MasterVolume::RestoreUnlessMuted();
      OnRewardedVideoClose.Raise(s_lastRewardedVideoKey, tag);
      return true;
    case 68:
      RaiseMoreGameEvent(MoreGameEvent::Show);
      return true;
    case 69:
      RaiseMoreGameEvent(MoreGameEvent::Close);
      return true;
    case 70:
      RaiseMoreGameEvent(MoreGameEvent::Selected);
      return true;
    // Consumed with no effect, which keeps this action from the delegate.
    case 74:
      return true;
    case 94:
      MasterVolume::Silence();
      return true;
    case 95:
      MasterVolume::RestoreUnlessMuted();
      return true;
    case 109:
      OnHuaWeiGiftCodeSuccessed.Raise();
      return true;
    case 119:
      MasterVolume::Silence();
      OnInterstitialStart.Raise();
      return true;
    case 120:
      MasterVolume::RestoreUnlessMuted();
      OnInterstitialClose.Raise();
      return true;
    case 121:
      OnInterstitialFail.Raise();
      return true;
    case 122:
      // The value must be an integer to be passed on. With no listeners or an unreadable value
      // nothing is raised, yet the action still counts as handled.
      if (int kind = 0; !OnAdsClick.empty() && ParseInt(value, kind)) OnAdsClick.Raise(kind);
      return true;
    case 131:
      OnShowGDPRDialog.Raise();
      return true;
    case 141:
      OnFeedListShow.Raise();
      return true;
    case 142:
      OnFeedListHide.Raise();
      return true;
    case 8002:
      OnRealNameAuthenticationSuceess.Raise();
      return true;
    case 8003:
      OnRealNameAuthenticationUIClose.Raise();
      return true;
    default:
      return false;
  }
}

void QZNative::ShowMessageBox(const std::string& /*titleAndMessage*/) {}
void QZNative::HideBanner() { CallAction_Void(13, ""); }
void QZNative::RemoveBanner() { CallAction_Void(35, ""); }
// This query answers "Y" for yes, whereas the readiness queries answer "1".
bool QZNative::IsBannerReallyVisible() { return CallAction_Retstr(57, "") == "Y"; }
bool QZNative::IsInterstitialReady() { return true; }

void QZNative::ShowInterstitial(InterstitialLocation location) {
  // The enum's number is sent, so renumbering InterstitialLocation changes what the native side
  // receives.
  CallAction_Void(31, std::to_string(static_cast<int>(location)));
}

float QZNative::getIOSDisplayScaleTimes() { return 1.0f; }
std::string QZNative::GetVantorBIStyleDeviceType() { return ""; }
std::string QZNative::GetDeviceUID() { return engine::Device::deviceUniqueIdentifier(); }
void QZNative::RegisterNotification() { CallAction_Void(123, ""); }
void QZNative::ClearAllLocalNotifications() { CallAction_Void(49, ""); }

bool QZNative::IsRewardedVideoReady(const std::string& rvLockKey) { return CallAction_Retstr(52, rvLockKey) == "1"; }

void QZNative::ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) {
  const std::string channel = CachedChannelName();
  // The checks run only when someone listens for the refusal and the channel is not "AUDIT";
  // otherwise the request goes straight out. Listeners get 1 for no network and 2 for no video
  // ready.
  if (channel != "AUDIT" && !OnRewardedVideoNotReady.empty()) {
    if (!IsNetworkAvailable()) {
      OnRewardedVideoNotReady.Raise(1);
      return;
    }
    if (!IsRewardedVideoReady("")) {
      OnRewardedVideoNotReady.Raise(2);
      return;
    }
  }
  // Stored before the request, because the replies look up the key here. A request refused above
  // leaves the previous key in place.
  s_lastRewardedVideoKey = rvLockKey;
  // Clears an earlier unlock, so the item reads as locked until a new reward arrives.
  if (resetItemLocked) s_rewardItemUnlockedMap[rvLockKey] = false;
  CallAction_Void(51, rvLockKey);
}

bool QZNative::IsRewardItemUnlocked(const std::string& rvLockKey) {
  // find is used so that merely asking about a key does not add it to the map; an unknown key
  // counts as locked.
  const auto it = s_rewardItemUnlockedMap.find(rvLockKey);
  return it != s_rewardItemUnlockedMap.end() && it->second;
}

void QZNative::SetRewardItemUnlocked(const std::string& rvLockKey, bool value) {
  s_rewardItemUnlockedMap[rvLockKey] = value;
}

bool QZNative::IsNetworkAvailable() {
  return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}

bool QZNative::IsWifiNetworkAvailable() { return engine::Network::reachability() == engine::NetworkReachability::LAN; }
void QZNative::PlayUIImpactFeedback(int /*type*/) {}

std::string QZNative::CachedChannelName() {
  // An empty name is not treated as cached, so the channel is asked for again until a real name
  // comes back.
  if (cachedChannelName_.empty()) cachedChannelName_ = GetChannelName();
  return cachedChannelName_;
}

std::string QZNative::getRandomString(const std::string& text) {
  const auto choices = SplitKeepingEmpty(text, "|||");
  // The upper bound is exclusive, so "a|||b" gives index 0 or 1 and each choice can be picked.
  return choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
}

void QZNative::SendMessageBoxRequest(const std::string& titleAndMessage) {
  CallAction_Void_Callback(7, -1, titleAndMessage, nullptr);
}

bool QZNative::BannerAllowed() {
  if (s_started) return true;
  engine::Log::Error("RXUtils not started, quiting!");
  engine::Application::Quit();
  return false;
}

void QZNative::SendBannerRequest(const std::string& adsId, char adSize, int x, int y) {
  // adSize is a char and prints as its character: size '2' at 10, 20 with id "ad" gives
  // "2,10,20,0,0,ad,0,0".
  CallAction_Void(12, fmt::format("{},{},{},{},{},{},{},{}", adSize, x, y, 0, 0, adsId, 0, 0));
}

bool QZNative::AskInterstitialReady() { return CallAction_Retstr(118, "") == "1"; }

void QZNative::SendRatingRequest(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  CallAction_Void(124, title + "," + msg + "," + rateUrl);
}

std::string QZNative::AskDeviceType() { return CallAction_Retstr(107, ""); }
std::string QZNative::AskDeviceOSFullname() { return CallAction_Retstr(106, ""); }

std::string QZNative::AskDeviceUID() {
  std::string id = CallAction_Retstr(105, "");
  // The second query is made only when the first gives nothing; the result is empty if both do.
  if (id.empty()) id = CallAction_Retstr(112, "");
  return id;
}

void QZNative::SendImpactFeedback(int type) { CallAction_Void(133, std::to_string(type)); }

std::string QZNative::NotificationText(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                       const std::string& soundFileName) {
  // The cast drops the fraction of a second: "Hi", 2.9, true and "ding" give "Hi|2|1|ding".
  return fmt::format("{}|{}|{}|{}", notifiText, static_cast<long long>(waitSecond), clearAllNotifi ? "1" : "0",
                     soundFileName);
}

// The cases are the characters '1' to '4', not the numbers. Any other size gives (0, 0), which
// callers must treat as having no fixed size.
engine::Vector2 QZNative::FixedBannerSize(char adSize) {
  switch (adSize) {
    case '1':
      return {320, 50};
    case '2':
      return {300, 250};
    case '3':
      return {468, 60};
    case '4':
      return {728, 90};
    default:
      return {0, 0};
  }
}
