#include "platform/bridge/qz_native_h5.h"

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/bridge/random_uuid.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

QZNative_H5::QZNative_H5() {
  const std::string platform = CallAction_Retstr(3000, "");
  if (!platform.empty() && platform != "0") WebGL_Platform = Lower(platform);
}

void QZNative_H5::SetOstrelNativeAndroidVersion(int /*version*/) {}
void QZNative_H5::CallAction_Void(int /*actiontype*/, const std::string& /*param*/) {}

void QZNative_H5::CallAction_Void_Callback(int actiontype, int /*callbackTag*/, const std::string& param,
                                           NativeCallback callback) {
  KeepCallback(std::move(callback));
  engine::Log::Info("CallAction_Void_Callback: " + std::to_string(actiontype) + ", param:" + param);
}

std::string QZNative_H5::CallAction_Retstr(int /*actiontype*/, const std::string& /*param*/) { return "unknown"; }

void QZNative_H5::StartBanner() { throw std::logic_error("StartBanner is not implemented on the web"); }

void QZNative_H5::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (!BannerAllowed()) return;
  engine::Log::Info("show ads.");
  SendBannerRequest(adsId, adSize, x, y);
}

engine::Vector2 QZNative_H5::GetBannerRealSize(char adSize) { return FixedBannerSize(adSize); }
bool QZNative_H5::IsInterstitialReady() { return AskInterstitialReady(); }

void QZNative_H5::FirstTimeRating(const std::string& /*title*/, const std::string& /*msg*/,
                                  const std::string& /*rateUrl*/) {}

std::string QZNative_H5::GetChannelName() {
  if (WebGL_Platform.empty() || WebGL_Platform == "browser") return "OSTREL_H5";
  return Upper(WebGL_Platform) + "_H5";
}

std::string QZNative_H5::GetDeviceOSFullname() { return ""; }

std::string QZNative_H5::GetDeviceUID() {
  std::string id = engine::Prefs::GetString("H5_DEVICE_ID");
  if (!id.empty()) return id;
  id = RandomUuid();
  engine::Prefs::SetString("H5_DEVICE_ID", id);
  engine::Prefs::Save();
  return id;
}

void QZNative_H5::AddLocalNotification(const std::string& /*notifiText*/, float /*waitSecond*/,
                                       bool /*clearAllNotifi*/, const std::string& /*soundFileName*/) {}
