#pragma once
// The timed visitor offer: after a video, visitors come by themselves every
// "addCustomerCdAD" seconds for "addCustomerTimeAD" minutes of game time.
#include "screens/frame/offers/main_video_offer_panel.h"

class UIADAddPeoplePanelData : public PanelData {};

class UIADAddPeoplePanel : public MainVideoOfferPanel {
 public:
  UIADAddPeoplePanel() : MainVideoOfferPanel(ERewardVideoType::MAINPEOPLE) {}

 protected:
  void OnSetup() override;
  void OnOpen(const std::shared_ptr<PanelData>& data) override;

 private:
  void Grant();
};
