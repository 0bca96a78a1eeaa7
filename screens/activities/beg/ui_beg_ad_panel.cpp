/*
 * Offers a rewarded video that speeds up one begging trip. Opening the panel reports the ad scene
 * as shown, and tapping the ad button plays the video, whose callback applies the reward and
 * closes the panel.
 */
#include "screens/activities/beg/ui_beg_ad_panel.h"

#include "frame/save/activity_data.h"
#include "platform/ads/ads_manager.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/activities/activity_parts.h"
#include "screens/frame/controls.h"
#include "simulation/activities/beg/beg_manager.h"
#include "ui_paths/UIBegAdPanel.h"

void UIBegAdPanel::OnSetup() {
  using controls::OnTap;
  CloseOnTap(ui_paths::UIBegAdPanel::Offset::BtnClose, ui_paths::UIBegAdPanel::BtnMask);
  OnTap(&gameObject(), ui_paths::UIBegAdPanel::Offset::BtnAD, [this] {
    const int slot = data().BegData;
    // The panel may be gone when the video ends, so the callback holds a handle and not `this`.
    engine::Handle<engine::Component> self = handle();
    AdsManager::ShowRewardedVideo(ERewardVideoType::BEGREDUCECD, nullptr, [slot, self](bool earned) {
      // An unearned reward changes nothing and leaves the offer open.
      if (!earned) return;
      std::vector<BegData>& slots = BegManager::instance().MyBegData();
      // Checked again after the video: the list may have changed or the trip may have finished
      // meanwhile.
      if (slot >= 0 && static_cast<size_t>(slot) < slots.size() && slots[static_cast<size_t>(slot)].CountDown > 0)
        BegManager::SpeedUp(slots[static_cast<size_t>(slot)]);
      if (auto* offer = dynamic_cast<UIBegAdPanel*>(self.get())) offer->Close();
    });
  });
}

void UIBegAdPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(ERewardVideoType::BEGREDUCECD));
}
