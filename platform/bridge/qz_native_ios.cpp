#include "platform/bridge/qz_native_variants.h"

#include <filesystem>
#include <system_error>

#include "engine/prefs.h"

// The transports first: the other operations go through them.
template <>
void QZNative_IOS::CallAction_Void(int /*actiontype*/, const std::string& /*param*/) {}

template <>
void QZNative_IOS::CallAction_Void_Callback(int /*actiontype*/, int /*callbackTag*/, const std::string& /*param*/,
                                            NativeCallback callback) {
  KeepCallback(std::move(callback));
}

template <>
std::string QZNative_IOS::CallAction_Retstr(int /*actiontype*/, const std::string& /*param*/) { return "unknown"; }

template <>
void QZNative_IOS::SetOstrelNativeAndroidVersion(int /*version*/) {}

template <>
void QZNative_IOS::ShowMessageBox(const std::string& titleAndMessage) { SendMessageBoxRequest(titleAndMessage); }
template <>
void QZNative_IOS::StartBanner() { CallAction_Void(7010, ""); }

template <>
void QZNative_IOS::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (BannerAllowed()) SendBannerRequest(adsId, adSize, x, y);
}

template <>
engine::Vector2 QZNative_IOS::GetBannerRealSize(char adSize) { return FixedBannerSize(adSize); }
template <>
bool QZNative_IOS::IsInterstitialReady() { return AskInterstitialReady(); }

template <>
void QZNative_IOS::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  SendRatingRequest(title, msg, rateUrl);
}

template <>
std::string QZNative_IOS::GetChannelName() { return "APP_STORE"; }
template <>
std::string QZNative_IOS::GetVantorBIStyleDeviceType() { return AskDeviceType(); }
template <>
std::string QZNative_IOS::GetDeviceOSFullname() { return AskDeviceOSFullname(); }
template <>
std::string QZNative_IOS::GetDeviceUID() { return AskDeviceUID(); }

template <>
void QZNative_IOS::AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                        const std::string& soundFileName) {
  // The sound goes along only when the file sits in the folder above the data folder
  // (a store kept in memory has no such folder).
  std::error_code error;
  const auto& dataFolder = engine::Prefs::Folder();
  const bool hasSound = !soundFileName.empty() && !dataFolder.empty() &&
                        std::filesystem::is_regular_file(dataFolder / ".." / soundFileName, error);
  CallAction_Void(50, NotificationText(notifiText, waitSecond, clearAllNotifi, hasSound ? soundFileName : ""));
}

template <>
void QZNative_IOS::PlayUIImpactFeedback(int type) { SendImpactFeedback(type); }

// Links go the bridge's common way on iOS.
template <>
void QZNative_IOS::OpenURL(const std::string& url, bool openInApp) { QZNative::OpenURL(url, openInApp); }
