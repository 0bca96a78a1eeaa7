#pragma once
// The native library of the desktop build: links open with the desktop's opener, the back
// key quits, notifications and message boxes are logged, an interstitial starts and closes
// at once, the device id is kept in the player's data folder, and rewarded videos play as
// a short stand-in the host draws.
//
// A host installs it once the preference store is open, keeps the video for drawing, and
// while video().visible() draws it from DesktopStandInVideo::layout() and hands mouse
// clicks (reference pixels) to video().Click instead of the game:
//   auto library = std::make_unique<DesktopNativeLibrary>(DesktopNativeLibrary::Options::FromEnvironment());
//   DesktopStandInVideo& video = library->video();
//   NativePlatform::Install(std::move(library));
#include <filesystem>
#include <string>

#include "platform/bridge/native_library.h"
#include "platform/native/desktop_device_id.h"
#include "platform/native/desktop_stand_in_video.h"

class DesktopNativeLibrary : public NativeLibrary {
 public:
  struct Options {
    std::string channelName = "GOOGLE_PLAY";
    std::filesystem::path dataFolder;  // where the device id is kept; empty: not kept
    float videoSeconds = 5.0f;
    // The channel from TEMPLE_CHANNEL when set, and the preference store's folder.
    static Options FromEnvironment();
  };

  explicit DesktopNativeLibrary(Options options);

  void CallActionVoid(int action, const std::string& param) override;
  void CallActionVoidCallback(int action, int callbackTag, const std::string& param) override;
  std::string CallActionRetstring(int action, const std::string& param) override;
  void Tick(float unscaledDelta) override;

  DesktopStandInVideo& video() { return video_; }

  // What the next rewarded videos do, for play tests: play as the stand-in does (until
  // watched or closed), end earned at once, end closed at once, or none is ready.
  enum class VideoOutcome { Live, Earned, NotEarned, NoneReady };
  void SetVideoOutcome(VideoOutcome outcome) { outcome_ = outcome; }
  // The device's network, which the game asks the engine for.
  static void SetNetworkReachable(bool reachable);

 private:
  Options options_;
  DesktopDeviceId deviceId_;
  DesktopStandInVideo video_;
  VideoOutcome outcome_ = VideoOutcome::Live;
};
