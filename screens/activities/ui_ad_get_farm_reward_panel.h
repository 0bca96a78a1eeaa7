#pragma once
// The offer to ripen a growing field at once by a video.
#include "screens/frame/video_offer.h"

class UIADGetFarmRewardPanelData : public PanelData {
 public:
  int FarmId = 0;
};

class UIADGetFarmRewardPanel : public VideoOfferPanel<UIADGetFarmRewardPanelData> {
 protected:
  ERewardVideoType Kind() const override { return ERewardVideoType::FARMCLREACD; }
  void Grant() override;
};
