/*
 * Offers a timed boost that brings more customers. Grant switches a static flag in the save
 * manager and notifies its listeners at both ends, so the boost outlives this panel.
 */
#include "screens/frame/offers/ui_ad_add_people_panel.h"

#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "frame/timing/timer.h"
#include "screens/frame/main/ui_main_panel.h"

void UIADAddPeoplePanel::OnSetup() {
  Bind("Offset/BtnClose", [this] {
    Close();
    EventMgr::Notify(EventUtil::onFlushMainADBtn, static_cast<int>(UIMainPanel::PeopleOffer), true);
  });
  Bind("Offset/BtnAD", [this] { WatchVideo([this] { Grant(); }); });
}

void UIADAddPeoplePanel::OnOpen(const std::shared_ptr<PanelData>&) {
  // Minutes turned to seconds, divided by the seconds per customer: 5 minutes at one per 10
  // seconds promises 30.
  const float expected = Global("addCustomerTimeAD") * 60 / Global("addCustomerCdAD");
  ShowOffer(Localization::Format(Localization::Get("5041"), {FloatText(expected)}));
}

void UIADAddPeoplePanel::Grant() {
  // Set before the notification, so listeners read the new state.
  UserDataManager::IsAddPeopleBuff = true;
  EventMgr::Notify(EventUtil::onFlushMarketAddPeopleCD);
  EventMgr::Notify(EventUtil::onFlushMainADBtn, static_cast<int>(UIMainPanel::PeopleOffer), false);
  // Captures nothing, because the panel closes long before the boost ends.
  Timer::DelayCallBack(Global("addCustomerTimeAD") * 60, [](const TimerArgs&) {
    UserDataManager::IsAddPeopleBuff = false;
    EventMgr::Notify(EventUtil::onFlushMarketAddPeopleCD);
  });
  Close();
}
