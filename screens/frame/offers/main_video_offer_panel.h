#pragma once
// What the main screen's three video offers share: the amount shown, the offer reported
// when it opens, and a video whose reward is granted only when it was watched to the end.
// The offer stays open when no video plays or the video is closed early.
#include <functional>
#include <string>

#include "platform/ads/reward_video_type.h"
#include "screens/frame/panel.h"

class MainVideoOfferPanel : public Panel {
 protected:
  explicit MainVideoOfferPanel(ERewardVideoType kind) : kind_(kind) {}

  void AcceptData(std::shared_ptr<PanelData>) override {}
  // Reports the offer shown and writes its amount.
  void ShowOffer(const std::string& amount);
  // The video of the offer's kind; `earned` runs when it reports the reward earned.
  void WatchVideo(std::function<void()> earned);
  void Bind(const char* path, std::function<void()> action);

  // A float as its shortest text: 35 shows as 35, 1.5 as 1.5.
  static std::string FloatText(float value);
  static float Global(const char* name);

 private:
  ERewardVideoType kind_;
};
