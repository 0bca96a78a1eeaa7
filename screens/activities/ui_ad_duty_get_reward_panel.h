#pragma once
// The speed-up offer of a working duty post: a video ends the duty at once.
#include "screens/activities/ui_duty_panel_data.h"
#include "screens/frame/video_offer.h"

class UIADDutyGetRewardPanel : public VideoOfferPanel<UIADDutyGetRewardPanelData> {
 protected:
  ERewardVideoType Kind() const override { return ERewardVideoType::DUTYCLEARCD; }
  void Grant() override;
};
