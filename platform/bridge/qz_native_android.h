/*
 * Declares a concrete bridge in which requests to the platform leave through three transports: one
 * without a reply, one that leaves a callback behind, and one that returns text at once.
 * Operations not overridden here, such as hiding the banner or showing a rewarded video, keep the
 * behaviour of the base class.
 */
#pragma once
// The bridge variant the game creates everywhere: the transports reach the installed
// native library (NativePlatform).
#include "platform/bridge/qz_native.h"

class QZNative_Android : public QZNative {
 public:
  QZNative_Android() = default;

  void SetOstrelNativeAndroidVersion(int version) override;
  void OpenURL(const std::string& url, bool openInApp) override;
  void CallAction_Void(int actiontype, const std::string& param) override;
  // The bridge has room for one callback, so a new request replaces the previous one, also when
  // `callback` is empty.
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                NativeCallback callback) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;
  void ShowMessageBox(const std::string& titleAndMessage) override;
  void StartBanner() override;
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  engine::Vector2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override;
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  std::string GetChannelName() override;
  std::string GetVantorBIStyleDeviceType() override;
  std::string GetDeviceOSFullname() override;
  std::string GetDeviceUID() override;
  void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override;
  void PlayUIImpactFeedback(int type) override;
};
