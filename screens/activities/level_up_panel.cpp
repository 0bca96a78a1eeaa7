/*
 * Gives the level-up panels their shared wiring, price display and payment. Bind connects the
 * buttons, ShowPrice draws the cost at opening, and Pay runs inside Buy, which raises the level
 * only after it returns true.
 */
#include "screens/activities/level_up_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/currency/coin_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "screens/frame/kit_colours.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/ui_tips_panel.h"

void LevelUpPanelBase::Bind(Panel& panel, const Controls& controls, std::function<void()> buy) {
  panel.CloseOnTap(controls.mask, controls.close);
  if (auto* ok = panel.Control<engine::Button>(controls.ok)) ok->onClick.AddListener(std::move(buy));
}

void LevelUpPanelBase::ShowPrice(Panel& panel, const Controls& controls, const std::string& description, const Price& price) {
  if (auto* des = panel.Control<engine::Text>(controls.description)) des->setText(description);
  if (auto* star = panel.Control<engine::Text>(controls.needStar)) {
    star->setText(std::to_string(price.star));
    // Holding exactly the price counts as enough here and in Pay: 5 of 5 is kInk, 4 of 5 kSignal.
    star->setColor(UserDataManager::instance().Star() < price.star ? kit_colours::kSignal : kit_colours::kInk);
  }
}

bool LevelUpPanelBase::Pay(const Price& price, UseItemSourceType spending) {
  if (UserDataManager::instance().Star() < price.star) {
    UITipsPanel::Say(Localization::Get("5067"), PanelLayer::Front);
    return false;
  }
  // Coins come last, so a refusal over star leaves them unspent.
  return CoinManager::instance().TryUseMoney(MontyType::coin, static_cast<float>(price.money), spending);
}
