#include "screens/frame/offline/ui_offline_panel.h"

#include <cstdio>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/common/game_common.h"
#include "frame/currency/coin_manager.h"
#include "frame/save/user_data_manager.h"
#include "ui_paths/UIOfflinePanel.h"

std::string UIOfflinePanel::AmountText(float money) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(money));
  return text;
}

void UIOfflinePanel::OnSetup() {
  if (auto* collect = Control<engine::Button>(ui_paths::UIOfflinePanel::Offset::BtnAD)) collect->onClick.AddListener([this] { Collect(); });
}

void UIOfflinePanel::OnOpen(const std::shared_ptr<PanelData>& incoming) {
  // A second return while the popup waits brings its own data: add it to what waits.
  auto* again = dynamic_cast<UIOfflinePanelData*>(incoming.get());
  if (again && again != &data()) {
    data().money += again->money;
    data().secondsAway += again->secondsAway;
    UserDataManager::instance().SetOfflineMoney(data().money);
  }
  if (auto* amount = Control<engine::Text>(ui_paths::UIOfflinePanel::Offset::Text_Num)) amount->setText(AmountText(data().money));
  // The time away reads as the game's other times do.
  if (auto* away = Control<engine::Text>(ui_paths::UIOfflinePanel::Offset::Text_Time))
    away->setText(GameCommon::TransTimeSecondIntToString(static_cast<float>(data().secondsAway), true));
}

void UIOfflinePanel::Collect() {
  const float money = data().money;
  data().money = 0;  // a second press before the popup has gone pays nothing
  CoinManager::instance().AddCoin(money, true, GetItemSourceType::offline, false);
  Close();
}
