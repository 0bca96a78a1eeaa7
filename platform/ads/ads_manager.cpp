/*
 * Carries one rewarded-video request at a time from an offer to its result, through static state.
 * ShowRewardedVideo stores the type and both handlers, then either refuses with a tip or passes a
 * lock key to the bridge. The bridge answers later through the callbacks that Init subscribes, so
 * Init has to run before a video's result can reach its caller. Those callbacks report to
 * analytics under the stored type and hand the outcome to the stored handlers.
 */
#include "platform/ads/ads_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log.h"
#include "engine/time.h"
#include "platform/ads/ad_settings.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/analytics/reachability.h"
#include "platform/bridge/qz_native.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "platform/platform_hooks.h"

namespace {

using Action = AdsManager::EActionType;
using Reason = FendrakeHelper::AdsFailReason;

void Report(AdsManager::EAdsType kind, Action action, int origin, Reason reason = Reason::None) {
  FendrakeHelper::TrackADS(AdsManager::AdsTypeName(kind), static_cast<int>(action), origin, reason);
}

// Reads the type stored by the latest ShowRewardedVideo, so that has to be set before any video
// event is reported.
void ReportVideo(Action action, Reason reason = Reason::None) {
  Report(AdsManager::EAdsType::rewardedVideo, action, static_cast<int>(AdsManager::RewardVideoType()), reason);
}

// The interface layer of pages and popups.
constexpr int kPopupLayer = 0;

void ShowTip(const char* textKey) { PlatformHooks::ShowTip(textKey, kPopupLayer); }

void LogRed(std::string_view text) { engine::Log::Info(fmt::format("<color=red>{}</color>", text)); }

}  // namespace

void AdsManager::Init() {
  if (initialised_) return;
  initialised_ = true;
  QZNative& bridge = QZNative::Instance();
  bridge.OnRewardedVideoStart.Add(&AdsManager::OnRewardedVideoStart);
  bridge.OnRewardedVideoClose.Add(&AdsManager::OnRewardedVideoClose);
  bridge.OnAdsClick.Add(&AdsManager::OnAdsClick);
  bridge.OnInterstitialStart.Add(&AdsManager::OnInterstitialStart);
  bridge.OnInterstitialClose.Add(&AdsManager::OnInterstitialClose);
}

void AdsManager::Reset() {
  initialised_ = false;
  rewardVideoType_ = static_cast<ERewardVideoType>(0);
  rewardedVideoStartHandle_ = nullptr;
  rewardedVideoCloseHandle_ = nullptr;
}

bool AdsManager::ShowRewardedVideo(ERewardVideoType type, StartHandler onStart, CloseHandler onClose) {
  // Stored ahead of the checks because the failure report below reads it.
  rewardVideoType_ = type;
  rewardedVideoStartHandle_ = std::move(onStart);
  rewardedVideoCloseHandle_ = std::move(onClose);
  FendrakeHelper::SetAdsGameState();
  // Sent before the checks, so a tap that ends in a tip is still reported.
  PavlinNativeHelper::ReportAdSceneClick(VideoTypeToSceneId(type));

  QZNative& bridge = QZNative::Instance();
  Reason reason = Reason::None;
  const char* tip = nullptr;
  // The network is tested first: offline gives "5088" even when no video is ready either.
  if (!NetworkReachable()) {
    reason = Reason::NetworkNotReachable;
    tip = kNoNetworkTip;
  } else if (!bridge.IsRewardedVideoReady("")) {
    reason = Reason::NotReady;
    tip = kNotReadyTip;
  }
  if (tip) {
    ShowTip(tip);
    ReportVideo(Action::Fail, reason);
    return false;
  }
  const std::string lockKey =
      bridge.GetChannelName() == kSceneIdChannel ? VideoTypeToSceneId(type) : RewardVideoTypeName(type);
  bridge.ShowRewardedVideo(lockKey, true);
  return true;
}

std::string AdsManager::VideoTypeToSceneId(ERewardVideoType type) {
  const auto& tables = AdSettings::Current().sceneIdsByPackage;
  const auto table = tables.find(engine::Application::Identifier());
  // The package is looked up before the range is checked, so type 20 gives "0" only where the
  // package has a table.
  if (table == tables.end()) return "";
  const int value = static_cast<int>(type);
  if (value < 1 || value > kRewardVideoTypeCount) return "0";
  // Types count from 1 and the array from 0: type 19 reads index 18.
  return table->second[static_cast<std::size_t>(value - 1)];
}

void AdsManager::OnRewardedVideoStart(const std::string& /*lockKey*/, int /*tag*/) {
  LogRed("开始播放激励视频");
  ReportVideo(Action::Play);
  // The slot is emptied before the call, so a repeated event finds no handler, and a handler that
  // starts another request keeps the new one's handlers.
  if (StartHandler handler = std::exchange(rewardedVideoStartHandle_, nullptr)) handler();
}

void AdsManager::OnRewardedVideoClose(const std::string& lockKey, int /*tag*/) {
  // The bridge decides by the event's own lock key whether the reward was earned.
  const bool earned = QZNative::Instance().IsRewardItemUnlocked(lockKey);
  if (earned) {
    ReportVideo(Action::Finish);
    PlatformHooks::RewardedVideoEarned();
  } else {
    ReportVideo(Action::Fail, Reason::UserCancel);
  }
  if (CloseHandler handler = std::exchange(rewardedVideoCloseHandle_, nullptr)) handler(earned);
  LogRed("激励视频播放完毕");
}

// The bridge's kinds are numbered differently from EAdsType: 1 is a banner here but rewardedVideo
// there, so a cast would mislabel clicks.
void AdsManager::OnAdsClick(int kind) {
  switch (kind) {
    case 3: ReportVideo(Action::Click); break;
    case 2: Report(EAdsType::interstitial, Action::Click, 0); break;
    case 1: Report(EAdsType::banner, Action::Click, 1); break;
    default: break;
  }
}

void AdsManager::OnInterstitialStart() { Report(EAdsType::interstitial, Action::Play, 0); }
void AdsManager::OnInterstitialClose() { Report(EAdsType::interstitial, Action::Finish, 0); }

const char* AdsManager::AdsTypeName(EAdsType type) {
  switch (type) {
    case EAdsType::interstitial: return "interstitial";
    case EAdsType::rewardedVideo: return "rewardedVideo";
    case EAdsType::banner: return "banner";
    case EAdsType::native: return "native";
    case EAdsType::showCross: return "showCross";
  }
  return "";
}
