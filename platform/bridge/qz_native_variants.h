#pragma once
// The bridge's three variants have one shape: each carries the same operations over its
// own transports. The members are defined, one target each, in qz_native_android.cpp,
// qz_native_ios.cpp and qz_native_h5.cpp.
#include <string>

#include "platform/bridge/qz_native.h"

enum class NativeTarget { Android, IOS, Web };

template <NativeTarget Target>
class QZNativeVariant : public QZNative {
 public:
  void SetOstrelNativeAndroidVersion(int version) override;
  void OpenURL(const std::string& url, bool openInApp) override;
  void CallAction_Void(int actiontype, const std::string& param) override;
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

// The variant the game creates everywhere: the transports reach the installed native
// library (NativePlatform).
using QZNative_Android = QZNativeVariant<NativeTarget::Android>;

// Complete, but its transports reach no library and every text answer is "unknown".
using QZNative_IOS = QZNativeVariant<NativeTarget::IOS>;

// The web build's variant: like the iOS one it reaches no library; it also asks the host
// for the web platform's name (action 3000) when made. Banners are not offered on the web:
// StartBanner throws std::logic_error.
class QZNative_H5 : public QZNativeVariant<NativeTarget::Web> {
 public:
  QZNative_H5();

  static inline std::string WebGL_Platform = "browser";
};
