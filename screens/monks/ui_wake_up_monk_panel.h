#pragma once
// The offers that shorten the monks' rest: a video wakes one resting member at once, or
// takes ten minutes off the rest of every monk of the dormitory.
#include "screens/frame/video_offer.h"

class UIWakeUpMonkPanelData : public PanelData {
 public:
  int MonkId = 0;
};

class UIWakeUpMonkPanel : public VideoOfferPanel<UIWakeUpMonkPanelData> {
 protected:
  ERewardVideoType Kind() const override { return ERewardVideoType::MONKWAKEUP; }
  void OnOffer() override;
  void Grant() override;
};

class UIMonkWakeUpAllByADPanel : public VideoOfferPanel<PanelData> {
 public:
  static constexpr float kSecondsTaken = 600;
  // The dormitory's monks: the first entries of the monk list, the placeholder included.
  static constexpr size_t kEntries = 11;

 protected:
  ERewardVideoType Kind() const override { return ERewardVideoType::MONKALLREDUCECD; }
  void Grant() override;
};
