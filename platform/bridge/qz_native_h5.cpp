/*
 * Provides the bridge for a web build, where the transports deliver nothing and a text request
 * gets a fixed answer. What the web can settle by itself is answered locally: the channel name is
 * derived from the platform name, and the device id is kept in the preference store. The platform
 * name is static, set while the bridge is constructed and read later by the channel name. The
 * remaining operations do nothing, throw, or fall back to the base class.
 */
#include "platform/bridge/qz_native_variants.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/bridge/random_uuid.h"

namespace {

// Taking the character as unsigned char matters: std::tolower is undefined for negative values,
// which bytes above 127 have where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

using WebVariant = QZNativeVariant<NativeTarget::Web>;

// The transports first: the other operations go through them.
template <>
void WebVariant::CallAction_Void(int /*actiontype*/, const std::string& /*param*/) {}

template <>
void WebVariant::CallAction_Void_Callback(int actiontype, int /*callbackTag*/, const std::string& param,
                                           NativeCallback callback) {
  // The callback replaces the kept one as in the other variants, though this transport only logs
  // the request and so brings about no reply.
  KeepCallback(std::move(callback));
  engine::Log::Info("CallAction_Void_Callback: " + std::to_string(actiontype) + ", param:" + param);
}

template <>
std::string WebVariant::CallAction_Retstr(int /*actiontype*/, const std::string& /*param*/) { return "unknown"; }

template <>
void WebVariant::SetOstrelNativeAndroidVersion(int /*version*/) {}

template <>
void WebVariant::StartBanner() { throw std::logic_error("StartBanner is not implemented on the web"); }

template <>
void WebVariant::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (!BannerAllowed()) return;
  engine::Log::Info("show ads.");
  SendBannerRequest(adsId, adSize, x, y);
}

template <>
engine::Vector2 WebVariant::GetBannerRealSize(char adSize) { return FixedBannerSize(adSize); }
template <>
bool WebVariant::IsInterstitialReady() { return AskInterstitialReady(); }

template <>
void WebVariant::FirstTimeRating(const std::string& /*title*/, const std::string& /*msg*/,
                                  const std::string& /*rateUrl*/) {}

template <>
std::string WebVariant::GetChannelName() {
  // An empty name and "browser" share the general channel; another name is put in front in upper
  // case, so "abc" gives "ABC_H5".
  const std::string& platform = QZNative_H5::WebGL_Platform;
  if (platform.empty() || platform == "browser") return "OSTREL_H5";
  return Upper(platform) + "_H5";
}

template <>
std::string WebVariant::GetDeviceOSFullname() { return ""; }

template <>
std::string WebVariant::GetDeviceUID() {
  // A stored id wins, so a new one is made only on the first call or after the store was cleared.
  // Saving at once keeps the id for the next session without relying on a later save.
  std::string id = engine::Prefs::GetString("H5_DEVICE_ID");
  if (!id.empty()) return id;
  id = RandomUuid();
  engine::Prefs::SetString("H5_DEVICE_ID", id);
  engine::Prefs::Save();
  return id;
}

template <>
void WebVariant::AddLocalNotification(const std::string& /*notifiText*/, float /*waitSecond*/,
                                       bool /*clearAllNotifi*/, const std::string& /*soundFileName*/) {}

// What the web has no own way for goes the bridge's common way.
template <>
void WebVariant::OpenURL(const std::string& url, bool openInApp) { QZNative::OpenURL(url, openInApp); }
template <>
void WebVariant::ShowMessageBox(const std::string& titleAndMessage) { QZNative::ShowMessageBox(titleAndMessage); }
template <>
std::string WebVariant::GetVantorBIStyleDeviceType() { return QZNative::GetVantorBIStyleDeviceType(); }
template <>
void WebVariant::PlayUIImpactFeedback(int type) { QZNative::PlayUIImpactFeedback(type); }

QZNative_H5::QZNative_H5() {
  // By now the base part is complete, so this reaches the transport above. Its "unknown" becomes
  // the platform name, which makes the channel "UNKNOWN_H5"; an empty answer or "0" would leave
  // the name unchanged. Lower case is needed for the comparison with "browser" in GetChannelName.
  const std::string platform = CallAction_Retstr(3000, "");
  if (!platform.empty() && platform != "0") WebGL_Platform = Lower(platform);
}
