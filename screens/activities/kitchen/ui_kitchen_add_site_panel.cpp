/*
 * Offers a rewarded video and, once it is earned, raises the saved number of cooking places by
 * one. The offer then closes, and the kitchen screen is reopened if the panel manager has it.
 */
#include "screens/activities/kitchen/ui_kitchen_add_site_panel.h"

#include "frame/save/user_data_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "screens/frame/panel_manager.h"
#include "ui_paths/UIKitchenAddSitePanel.h"

void UIKitchenAddSitePanel::OnSetup() {
  using controls::OnTap;
  CloseOnTap(ui_paths::UIKitchenAddSitePanel::Offset::BtnClose, ui_paths::UIKitchenAddSitePanel::BtnMask);
  OnTap(&gameObject(), ui_paths::UIKitchenAddSitePanel::Offset::BtnAD, [this] {
    // The video may end after this panel is gone, so the callback holds a handle and looks the
    // panel up again instead of capturing this.
    engine::Handle<engine::Component> self = handle();
    AdsManager::ShowRewardedVideo(ERewardVideoType::KITCHENADDSITE, nullptr, [self](bool earned) {
      if (!earned) return;
      UserDataManager& save = UserDataManager::instance();
      // Saved before the reopen, because FlushTop reads this number to decide which places are
      // open.
      save.SetFoodSiteMaxNum(save.FoodSiteMaxNum() + 1);
      if (auto* offer = dynamic_cast<UIKitchenAddSitePanel*>(self.get())) offer->Close();
      if (PanelManager::instance().Get<UIKitchenPanel>()) PanelManager::instance().Reopen<UIKitchenPanel>();
      FendrakeHelper::Track("kitchen", {8, "", ""});
    });
  });
}

void UIKitchenAddSitePanel::OnOpen(const std::shared_ptr<PanelData>&) {
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(ERewardVideoType::KITCHENADDSITE));
}
