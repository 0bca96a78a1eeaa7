/*
 * Offers one rescue, takes its price and starts its countdown. Opening copies the next retainer's
 * row into price, stars and duration, and Ok works with those copies, so it charges the amount on
 * screen. Both steps ask CanStart first, which reads the saved countdown that Ok sets.
 */
#include "screens/monks/ui_save_monk_panel.h"

#include <string>

#include "frame/currency/coin_manager.h"
#include "frame/debug/debuger.h"
#include "frame/events/event_mgr.h"
#include "frame/events/event_util.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/retainer_rescue.h"
#include "tables/monk_template.h"
#include "ui_paths/UISaveMonkPanel.h"

// A countdown of -1 means that none is set; any other value blocks a second rescue. Id 0 means no
// retainer is left.
bool UISaveMonkPanel::CanStart() {
  return UserDataManager::instance().Room12_saveCD() == -1 && RetainerRescue::NextRetainer() != 0 &&
         MonkTemplate::Tem(RetainerRescue::NextRetainer()) != nullptr;
}

void UISaveMonkPanel::OnSetup() {
  using controls::OnTap;
  OnTap(&gameObject(), ui_paths::UISaveMonkPanel::Offset::BtnOk, [this] { Ok(); });
  for (const char* path : {"Offset/BtnClose", "BtnMask"}) OnTap(&gameObject(), path, [this] { Close(); });
}

void UISaveMonkPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  if (!CanStart()) {
    Debuger::LogError("UISaveMonkPanel: a rescue runs or waits, or no retainer is left to rescue");
    Close();
    return;
  }
  const MonkTemplate& row = *MonkTemplate::Tem(RetainerRescue::NextRetainer());
  price = row.needCoin;
  stars = row.needStar;
  duration = row.bornTime;
  controls::SetText(&gameObject(), ui_paths::UISaveMonkPanel::Offset::Text_Des,
                          Localization::Format(Localization::Get("5189"), {std::to_string(price)}));
  controls::SetText(&gameObject(), ui_paths::UISaveMonkPanel::Offset::NeedStar::Text_NeedStar, std::to_string(stars));
}

void UISaveMonkPanel::Ok() {
  // A rescue started or ended since the offer opened must not be paid for again.
  if (!CanStart()) {
    Close();
    return;
  }
  UserDataManager& save = UserDataManager::instance();
  // Compared before the coins are touched: with 49 of 50 stars nothing is paid and the offer stays
  // open.
  if (save.Star() < stars) {
    UITipsPanel::Say(Localization::Get("5067"), PanelLayer::Front);
    return;
  }
  // Only a successful payment starts the countdown; the event and the closing follow either way.
  if (CoinManager::instance().TryUseMoney(MontyType::coin, static_cast<float>(price), UseItemSourceType::saveRetinue))
    save.SetRoom12_saveCD(static_cast<float>(duration));
  EventMgr::Notify(EventUtil::onShowRoom12SaveBtn);
  Close();
}
