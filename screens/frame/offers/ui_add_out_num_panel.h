#pragma once
// The invitation offer: a video adds "marketing_ad_count" invitations, up to the cap.
#include "screens/frame/offers/main_video_offer_panel.h"

class UIAddOutNumPanelData : public PanelData {};

class UIAddOutNumPanel : public MainVideoOfferPanel {
 public:
  UIAddOutNumPanel() : MainVideoOfferPanel(ERewardVideoType::OUTNUM) {}
  float addNum = 0;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Grant();
};
