#include "platform/native/desktop_native_library.h"

#include <cstdlib>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "platform/native/url_opener.h"

namespace {

constexpr const char* kInAppMarker = "|||1";

// Strips one marker from the end, so "page|||1" becomes "page"; a marker elsewhere in the text
// stays.
std::string WithoutInAppMarker(const std::string& url) {
  const std::string marker = kInAppMarker;
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the marker.
  if (url.size() >= marker.size() && url.compare(url.size() - marker.size(), marker.size(), marker) == 0)
    return url.substr(0, url.size() - marker.size());
  return url;
}

}  // namespace

DesktopNativeLibrary::Options DesktopNativeLibrary::Options::FromEnvironment() {
  Options options;
  // An unset or empty variable keeps the default channel name.
  if (const char* channel = std::getenv("TEMPLE_CHANNEL"); channel && *channel) options.channelName = channel;
  options.dataFolder = engine::Prefs::Folder();
  return options;
}

// Members are built in declaration order, so options_ must stay declared ahead of deviceId_ and
// video_, which are built from it.
DesktopNativeLibrary::DesktopNativeLibrary(Options options)
    : options_(std::move(options)),
      deviceId_(options_.dataFolder),
      video_([](int action) { PostReply(0, "", action); }, options_.videoSeconds) {}

void DesktopNativeLibrary::CallActionVoid(int action, const std::string& param) {
  switch (action) {
    case 1:
      UrlOpener::Open(WithoutInAppMarker(param));
      break;
    case 16:
      engine::Application::Quit();
      break;
    case 31:  // an interstitial: the stand-in starts and closes at once
      engine::Log::Info("Interstitial shown: " + param);
      PostReply(0, "", 119);
      PostReply(0, "", 120);
      break;
    case 49:
      engine::Log::Info("Local notifications cleared");
      break;
    case 50:
      engine::Log::Info("Local notification: " + param);
      break;
    case 51:
      // Show sends the start reply before an instant outcome ends the video: Earned gives 54, 53,
      // 55 and NotEarned gives 54, 55. With Live it plays on until a tick or click ends it.
      video_.Show(param);
      if (outcome_ == VideoOutcome::Earned) video_.WatchToEnd();
      if (outcome_ == VideoOutcome::NotEarned) video_.Close();
      break;
    default:
      engine::Log::Info("Native action " + std::to_string(action) + ": " + param);
  }
}

void DesktopNativeLibrary::CallActionVoidCallback(int action, int callbackTag, const std::string& param) {
  if (action == 7)
    engine::Log::Info("Message box: " + param);
  else
    engine::Log::Info("Native action " + std::to_string(action) + " (tag " + std::to_string(callbackTag) +
                      "): " + param);
}

std::string DesktopNativeLibrary::CallActionRetstring(int action, const std::string& /*param*/) {
  switch (action) {
    case 52:
      // Answers "0" while a video is playing, even if the outcome setting would have one ready.
      return video_.visible() || outcome_ == VideoOutcome::NoneReady ? "0" : "1";
    case 57:
      return "N";
    case 102:
      return "(0,0)";
    case 105:
    case 112:
      return deviceId_.Get();
    case 106:
      return engine::Device::operatingSystem();
    case 107:
      return engine::Device::model();
    case 118:
      return "0";
    case 126:
      return options_.channelName;
    case 136:
      return "Y";
    default:
      return "";
  }
}

void DesktopNativeLibrary::Tick(float unscaledDelta) { video_.Tick(unscaledDelta); }

void DesktopNativeLibrary::SetNetworkReachable(bool reachable) {
  engine::Network::SetReachability(reachable ? engine::NetworkReachability::LAN : engine::NetworkReachability::NotReachable);
}
