/*
 * Turns bridge operations into an action number plus one text and hands them to the installed
 * native library. Requests go out through three transports, which look the library up anew for
 * each request. With no library installed, requests without a text reply are dropped silently and
 * text requests answer with an empty string. Requests that several variants send alike are put
 * together in the base class, which also holds the one kept callback.
 */
#include "platform/bridge/qz_native_variants.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/bridge/native_library.h"
#include "platform/bridge/qz_glimmer_helper.h"

// The transports first: the other operations go through them.
template <>
void QZNative_Android::CallAction_Void(int actiontype, const std::string& param) {
  if (NativeLibrary* library = NativePlatform::Library()) library->CallActionVoid(actiontype, param);
}

template <>
void QZNative_Android::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                                NativeCallback callback) {
  // Stored before the library is called, so a reply that arrives during the call already finds the
  // new callback. It is replaced even when no library is installed.
  KeepCallback(std::move(callback));
  if (NativeLibrary* library = NativePlatform::Library())
    library->CallActionVoidCallback(actiontype, callbackTag, param);
}

template <>
std::string QZNative_Android::CallAction_Retstr(int actiontype, const std::string& param) {
  NativeLibrary* library = NativePlatform::Library();
  return library ? library->CallActionRetstring(actiontype, param) : std::string();
}

template <>
void QZNative_Android::SetOstrelNativeAndroidVersion(int version) {
  // Only the exact reply "Y" stores the flag. Another reply, or the empty one without a library,
  // leaves a 1 stored earlier as it is.
  if (CallAction_Retstr(136, std::to_string(version)) == "Y") engine::Prefs::SetInt("IsNewOstrelAndroidNativeVersion", 1);
}

template <>
void QZNative_Android::OpenURL(const std::string& url, bool openInApp) {
  // The in-app wish travels inside the one text: "page" becomes "page|||1", and without the wish
  // it stays "page".
  CallAction_Void(1, openInApp ? url + "|||1" : url);
}

template <>
void QZNative_Android::ShowMessageBox(const std::string& titleAndMessage) { SendMessageBoxRequest(titleAndMessage); }
template <>
void QZNative_Android::StartBanner() { CallAction_Void(7010, ""); }

template <>
void QZNative_Android::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (BannerAllowed()) SendBannerRequest(adsId, adSize, x, y);
}

template <>
engine::Vector2 QZNative_Android::GetBannerRealSize(char adSize) {
  // The size character is sent as a text of length one, and the library's text answer is parsed
  // into the two numbers. Without a library the parser is given an empty text.
  return QZGlimmerHelper::ParsePositionString(CallAction_Retstr(102, std::string(1, adSize)));
}

template <>
bool QZNative_Android::IsInterstitialReady() { return AskInterstitialReady(); }

template <>
void QZNative_Android::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  SendRatingRequest(title, msg, rateUrl);
}

template <>
std::string QZNative_Android::GetChannelName() { return CallAction_Retstr(126, ""); }
template <>
std::string QZNative_Android::GetVantorBIStyleDeviceType() { return AskDeviceType(); }
template <>
std::string QZNative_Android::GetDeviceOSFullname() { return AskDeviceOSFullname(); }
template <>
std::string QZNative_Android::GetDeviceUID() { return AskDeviceUID(); }

// The reminder is composed but, as on the phone, not handed to the native library.
template <>
void QZNative_Android::AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                            const std::string& soundFileName) {
  engine::Log::Info("Local notification (not sent): " +
                    NotificationText(notifiText, waitSecond, clearAllNotifi, soundFileName));
}

template <>
void QZNative_Android::PlayUIImpactFeedback(int type) { SendImpactFeedback(type); }
