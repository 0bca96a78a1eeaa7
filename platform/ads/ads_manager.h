#pragma once
// The game's entry to rewarded videos. An offer screen calls ShowRewardedVideo with its
// reward type and a close handler; the manager reports the tap to the marketing platform,
// checks network and readiness (a toast and false when it cannot offer one), and asks the
// bridge to play the video under its lock key. When the bridge reports the video closed,
// the close handler runs once with whether the reward was earned; the caller grants it.
// Every step is reported to analytics as "rewardedVideo" events.
#include <functional>
#include <string>

#include "platform/ads/reward_video_type.h"

class AdsManager {
 public:
  using ERewardVideoType = ::ERewardVideoType;
  enum class EAdsType { interstitial = 0, rewardedVideo = 1, banner = 2, native = 3, showCross = 4 };
  enum class EActionType { Play = 1, Finish = 2, Fail = 3, Click = 4 };
  using StartHandler = std::function<void()>;
  using CloseHandler = std::function<void(bool earned)>;

  static constexpr const char* kNoNetworkTip = "5088";
  static constexpr const char* kNotReadyTip = "5089";
  static constexpr const char* kSceneIdChannel = "APP_STORE";

  // Subscribes to the bridge's ad events, once.
  static void Init();
  // True when the bridge was asked to play; the close handler is never called otherwise.
  static bool ShowRewardedVideo(ERewardVideoType type, StartHandler onStart, CloseHandler onClose);
  // The marketing platform's id of the type's offer: "0" outside 1 to 19, and the empty
  // text when this app's package has no table.
  static std::string VideoTypeToSceneId(ERewardVideoType type);

  static void OnRewardedVideoStart(const std::string& lockKey, int tag);
  static void OnRewardedVideoClose(const std::string& lockKey, int tag);
  static void OnAdsClick(int kind);
  static void OnInterstitialStart();
  static void OnInterstitialClose();

  static ERewardVideoType RewardVideoType() { return rewardVideoType_; }
  static const char* AdsTypeName(EAdsType type);
  // Forgets the subscriptions and the last request, as a new process would.
  static void Reset();

 private:
  static inline bool initialised_ = false;
  static inline ERewardVideoType rewardVideoType_ = static_cast<ERewardVideoType>(0);  // none yet
  static inline StartHandler rewardedVideoStartHandle_;
  static inline CloseHandler rewardedVideoCloseHandle_;
};
