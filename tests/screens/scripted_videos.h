#pragma once
// Rewarded videos a test decides the end of: the shared rewarded-video set-up (the
// desktop's native library plays them in a tenth of a second, the network is up and every
// offer has a scene id, so offers are reported as shown) with the application object the
// screens ask, and each next video reported earned or not as told.
#include <optional>

#include "engine/world.h"
#include "platform/native/desktop_native_library.h"
#include "platform/shell/rx_application.h"
#include "tests/screens/frame/rewarded_videos.h"

class ScriptedVideos {
 public:
  using Outcome = DesktopNativeLibrary::VideoOutcome;

  void Install() {
    videos_.emplace();
    engine::World::CreateObject("App")->AddComponent<RXApplication>();
  }
  void Uninstall() { videos_.reset(); }
  void Next(Outcome outcome) { video()->SetVideoOutcome(outcome); }
  DesktopNativeLibrary* video() const { return videos_ ? videos_->video : nullptr; }
  RecordingMarketingLibrary* marketing() const { return videos_ ? videos_->marketing : nullptr; }

 private:
  std::optional<RewardedVideos> videos_;
};
