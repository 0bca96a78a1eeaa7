/*
 * Offers coins in proportion to the player's stars. Both ways out notify the main screen, which
 * hides the offer button and starts its next wait; only a watched video reaches Grant.
 */
#include "screens/frame/offers/ui_ad_add_money_panel.h"

#include "frame/currency/coin_manager.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/main/ui_main_panel.h"

void UIADAddMoneyPanel::OnSetup() {
  Bind("Offset/BtnClose", [this] {
    Close();
    EventMgr::Notify(EventUtil::onFlushMainADBtn, static_cast<int>(UIMainPanel::MoneyOffer), true);
  });
  Bind("Offset/BtnAD", [this] { WatchVideo([this] { Grant(); }); });
}

void UIADAddMoneyPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  // Kept in the member so that Grant pays the amount shown, even if the stars change during the
  // video: 100 per star with 12 stars gives 1200.
  reward = Global("addMoneyNumAD") * static_cast<float>(UserDataManager::instance().Star());
  ShowOffer(FloatText(reward));
}

void UIADAddMoneyPanel::Grant() {
  CoinManager::instance().AddCoin(reward, true, GetItemSourceType::tuhao, false);
  EventMgr::Notify(EventUtil::onFlushMainADBtn, static_cast<int>(UIMainPanel::MoneyOffer), false);
  EventMgr::Notify(EventUtil::onShowGetTooMuchCoin);
  Close();
}
