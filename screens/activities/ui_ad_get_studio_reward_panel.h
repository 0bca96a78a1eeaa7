#pragma once
// The offer to finish a working bench at once by a video.
#include "screens/frame/video_offer.h"

class UIADGetStudioRewardPanelData : public PanelData {
 public:
  int WorkbenchId = 0;
};

class UIADGetStudioRewardPanel : public VideoOfferPanel<UIADGetStudioRewardPanelData> {
 protected:
  ERewardVideoType Kind() const override { return ERewardVideoType::WORKBENCHCLREACD; }
  void Grant() override;
};
