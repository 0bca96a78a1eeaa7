#pragma once
// The web variant: complete, but its transports reach no library and every text answer
// is "unknown".
#include <stdexcept>
#include <string>

#include "platform/bridge/qz_native.h"

class QZNative_H5 : public QZNative {
 public:
  // Asks the host for the web platform's name (action 3000).
  QZNative_H5();

  static inline std::string WebGL_Platform = "browser";

  void SetOstrelNativeAndroidVersion(int version) override;
  void CallAction_Void(int actiontype, const std::string& param) override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                NativeCallback callback) override;
  std::string CallAction_Retstr(int actiontype, const std::string& param) override;
  // Throws std::logic_error: banners are not offered on the web.
  void StartBanner() override;
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  engine::Vector2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override;
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  std::string GetChannelName() override;
  std::string GetDeviceOSFullname() override;
  std::string GetDeviceUID() override;
  void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override;
};
