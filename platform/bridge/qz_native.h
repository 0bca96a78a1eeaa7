#pragma once
// The one bridge to the native platform library: every request is an action number with
// one text, sent without a reply, without a reply but with a callback tag, or with a text
// reply at once. Replies that come later reach Native_Callback as
// "<tag>#$#<value>#$#<action>" and are decoded into the events below.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/bridge/handler_list.h"

enum class InterstitialLocation { Default = 0, Startup = 1, HomeScreen = 2, LevelComplete = 3 };

class QZNative {
 public:
  using NativeCallback = std::function<void(int tag, const std::string& value)>;
  using RewardedVideoCallbackDelegate = HandlerList<const std::string& /*lockKey*/, int /*tag*/>;

  virtual ~QZNative() = default;
  QZNative(const QZNative&) = delete;
  QZNative& operator=(const QZNative&) = delete;

  // The single bridge, made on first use (the Android variant, whatever the platform).
  static QZNative& Instance();
  // Drops the bridge so the next Instance() starts over, as a new process would.
  static void ResetInstance();

  HandlerList<> OnRealNameAuthenticationSuceess;
  HandlerList<> OnRealNameAuthenticationUIClose;
  HandlerList<> OnInterstitialStart;
  HandlerList<> OnInterstitialClose;
  HandlerList<> OnInterstitialFail;
  HandlerList<> OnFeedListShow;
  HandlerList<> OnFeedListHide;
  HandlerList<int /*kind*/> OnAdsClick;
  RewardedVideoCallbackDelegate OnRewardedVideoReward;
  RewardedVideoCallbackDelegate OnRewardedVideoStart;
  RewardedVideoCallbackDelegate OnRewardedVideoClose;
  HandlerList<int /*reason*/> OnRewardedVideoNotReady;
  HandlerList<> OnHuaWeiGiftCodeSuccessed;
  HandlerList<> OnShowGDPRDialog;

  static inline const std::vector<std::string> ACTION_MESSAGE_SEPARATOR{"#$#"};
  // The first-run flags in the preference store: the first start stores 0 under the
  // second, the next one under the first.
  static constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
  static constexpr const char* kFirstRunKey2 = "isFirstRunAfterInstall2";

  virtual void Start(const std::string& packageName);
  virtual void SetOstrelNativeAndroidVersion(int version) = 0;
  virtual bool IsFirstRunAfterInstall();
  virtual void OpenURL(const std::string& url, bool openInApp);
  virtual void CallAction_Void(int actiontype, const std::string& param) = 0;
  // Keeps `callback` (none allowed) as the kept callback, replacing the previous one.
  virtual void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                        NativeCallback callback) = 0;
  virtual std::string CallAction_Retstr(int actiontype, const std::string& param) = 0;
  virtual void Broadcast(const std::string& funcName, const std::string& param);
  virtual void Native_Callback(const std::string& text);
  virtual bool HandleActionCallback(int tag, const std::string& value, int action);
  // True while a reply must wait for a later frame: a rewarded video's start, reward and
  // close end in the save record, which is not there before the save store has started.
  // They wait together, so they keep their order.
  bool ReplyMustWait(const std::string& text) const;
  virtual void ShowMessageBox(const std::string& titleAndMessage);
  virtual void StartBanner() = 0;
  virtual void ShowBanner(const std::string& adsId, char adSize, int x, int y) = 0;
  virtual void HideBanner();
  virtual void RemoveBanner();
  virtual bool IsBannerReallyVisible();
  virtual engine::Vector2 GetBannerRealSize(char adSize) = 0;
  virtual bool IsInterstitialReady();
  virtual void ShowInterstitial(InterstitialLocation location);
  virtual void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) = 0;
  virtual float getIOSDisplayScaleTimes();
  virtual std::string GetChannelName() = 0;
  virtual std::string GetVantorBIStyleDeviceType();
  virtual std::string GetDeviceOSFullname() = 0;
  virtual std::string GetDeviceUID();
  virtual void RegisterNotification();
  virtual void ClearAllLocalNotifications();
  virtual void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg);
  virtual void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                    const std::string& soundFileName) = 0;
  virtual bool IsRewardedVideoReady(const std::string& rvLockKey);
  virtual void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked);
  virtual bool IsRewardItemUnlocked(const std::string& rvLockKey);
  virtual void SetRewardItemUnlocked(const std::string& rvLockKey, bool value);
  virtual bool IsNetworkAvailable();
  virtual bool IsWifiNetworkAvailable();
  virtual void PlayUIImpactFeedback(int type);

  std::string CachedChannelName();
  // One of the "|||"-separated choices of `text`, uniformly at random.
  static std::string getRandomString(const std::string& text);

  bool started() const { return s_started; }
  const std::string& lastRewardedVideoKey() const { return s_lastRewardedVideoKey; }

 protected:
  QZNative() = default;
  void KeepCallback(NativeCallback callback) { last_callback_delegate = std::move(callback); }
  // The requests that several variants make alike, over their own transports.
  void SendMessageBoxRequest(const std::string& titleAndMessage);
  // False, with the error logged and the application told to quit, before the start call.
  bool BannerAllowed();
  void SendBannerRequest(const std::string& adsId, char adSize, int x, int y);
  bool AskInterstitialReady();
  void SendRatingRequest(const std::string& title, const std::string& msg, const std::string& rateUrl);
  std::string AskDeviceType();
  std::string AskDeviceOSFullname();
  std::string AskDeviceUID();
  void SendImpactFeedback(int type);
  // The reminder text of the iOS and Android variants: "text|wait|clear|sound".
  static std::string NotificationText(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                      const std::string& soundFileName);
  // The fixed banner sizes of the iOS and web variants.
  static engine::Vector2 FixedBannerSize(char adSize);

 private:
  std::string cachedChannelName_;
  bool s_started = false;
  std::string s_lastRewardedVideoKey;
  NativeCallback last_callback_delegate;
  std::map<std::string, bool> s_rewardItemUnlockedMap;
};
