// The frame's and the platform services' calls into the panels.
#include <memory>
#include <string>

#include "engine/ui/canvas_scaler.h"
#include "frame/frame_hooks.h"
#include "frame/localization/localization.h"
#include "platform/platform_hooks.h"
#include "screens/activities/ui_farm_begin_panel.h"
#include "screens/activities/ui_farm_panel.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "screens/frame/offline/ui_offline_panel_data.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_game_guide_panel.h"
#include "screens/register_types.h"
#include "simulation/activities/activity_screens.h"

namespace {

void SetReferenceResolution(float width, float height, float matchWidthOrHeight) {
  engine::CanvasScaler& scaler = PanelManager::instance().Scaler();
  scaler.setReferenceResolution({width, height});
  scaler.setMatchWidthOrHeight(matchWidthOrHeight);
}

void ShowTip(const std::string& textKey, int layer) {
  auto data = std::make_shared<UITipsPanelData>();
  data->contentString = Localization::Get(textKey);
  PanelManager::instance().Open<UITipsPanel>(layer, std::move(data));
}

void OpenOfflinePopup(float money) {
  auto data = std::make_shared<UIOfflinePanelData>();
  data->money = money;
  PanelManager::instance().Open("UIOfflinePanel", PanelLayer::Common, std::move(data), false);
}

void OpenSowing(int fieldId) {
  // Sent here by a task, the farm screen's pointing hand has done its job.
  bool fromTask = false;
  if (UIFarmPanel* farm = PanelManager::instance().Get<UIFarmPanel>(); farm && farm->data().IsFromTask) {
    farm->HideShouzhi();
    fromTask = true;
  }
  auto data = std::make_shared<UIFarmBeginPanelData>();
  data->farmId = fieldId;
  data->IsFromTask = fromTask;
  PanelManager::instance().Open<UIFarmBeginPanel>(PanelLayer::Common, std::move(data), true);
}

void OpenHarvest(const ItemData& crop, int fieldId, int fieldLevel, int monkId) {
  auto reward = std::make_shared<UIRewardInfoPanelData>();
  reward->itemDatas = {crop};
  reward->sourceType = GetItemSourceType::farm;
  reward->isShowAdBtn = true;
  UIRewardInfoPanel::lastFarmHarvest = {fieldId, fieldLevel, monkId, crop.id.value_or("")};
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(reward), true);
}

void OpenStudioWork(int benchId) {
  auto data = std::make_shared<UIStudioWorkPanelData>();
  data->WorkbenchId = benchId;
  PanelManager::instance().Open<UIStudioWorkPanel>(PanelLayer::Common, std::move(data), true);
}

void OpenStudioProduct(const ItemData& pieces, int benchId, int monkId) {
  UIRewardInfoPanel::lastStudioProduct = {benchId, monkId};
  auto reward = std::make_shared<UIRewardInfoPanelData>();
  reward->itemDatas = {pieces};
  reward->sourceType = GetItemSourceType::studio;
  reward->isShowAdBtn = true;
  PanelManager::instance().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(reward), true);
}

void OpenGuideStep(int key) {
  PanelManager& panels = PanelManager::instance();
  // The open step is dropped without its end; so is the next step its chain had planned.
  if (panels.Get<UIGameGuidePanel>()) panels.Close<UIGameGuidePanel>();
  UIGameGuidePanel::CancelPendingStep();
  auto data = std::make_shared<UIGameGuidePanelData>();
  data->guideKey = key;
  panels.Open<UIGameGuidePanel>(PanelLayer::Guide, std::move(data));
}

}  // namespace

void RegisterScreensHooks() {
  FrameHooks::SetReferenceResolution.Set(&SetReferenceResolution);
  FrameHooks::OpenPanel.Set([](const std::string& panel, int layer) {
    PanelManager::instance().Open(panel, layer, nullptr, false);
  });
  FrameHooks::HidePanel.Set([](const std::string& panel) { PanelManager::instance().Hide(panel); });
  FrameHooks::OpenOfflinePopup.Set(&OpenOfflinePopup);
  PlatformHooks::ShowTip.Set(&ShowTip);
  ActivityScreens::Toast.Set([](const std::string& text) { UITipsPanel::Say(text); });
  ActivityScreens::OpenSowing.Set(&OpenSowing);
  ActivityScreens::CloseSowing.Set([] { PanelManager::instance().Close<UIFarmBeginPanel>(); });
  ActivityScreens::OpenHarvest.Set(&OpenHarvest);
  ActivityScreens::OpenStudioWork.Set(&OpenStudioWork);
  ActivityScreens::OpenStudioProduct.Set(&OpenStudioProduct);
  ActivityScreens::OpenGuideStep.Set(&OpenGuideStep);
}
