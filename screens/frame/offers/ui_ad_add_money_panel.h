#pragma once
// The timed coin offer: a video pays "addMoneyNumAD" coins per star, the amount fixed
// when the offer opens.
#include "screens/frame/offers/main_video_offer_panel.h"

class UIADAddMoneyPanelData : public PanelData {};

class UIADAddMoneyPanel : public MainVideoOfferPanel {
 public:
  UIADAddMoneyPanel() : MainVideoOfferPanel(ERewardVideoType::MAINMONEY) {}
  float reward = 0;

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Grant();
};
