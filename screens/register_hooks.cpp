// The frame's and the platform services' calls into the panels, and the rules' interface.
#include <memory>
#include <string>

#include "engine/ui/canvas_scaler.h"
#include "frame/frame_hooks.h"
#include "frame/localization/localization.h"
#include "platform/platform_hooks.h"
#include "screens/frame/offline/ui_offline_panel_data.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/register_types.h"

namespace {

// Both values go straight to the panel manager's own scaler, so the caller in the frame needs no
// knowledge of PanelManager or CanvasScaler.
void SetReferenceResolution(float width, float height, float matchWidthOrHeight) {
  engine::CanvasScaler& scaler = PanelManager::instance().Scaler();
  scaler.setReferenceResolution({width, height});
  scaler.setMatchWidthOrHeight(matchWidthOrHeight);
}

// The first argument is a localization key, looked up here; the tip receives the finished text.
void ShowTip(const std::string& textKey, int layer) { UITipsPanel::Say(Localization::Get(textKey), layer); }

// The two numbers travel in one shared data object, and the local pointer is moved into Open, so
// data must not be used after that call.
void OpenOfflinePopup(float money, int secondsAway) {
  auto data = std::make_shared<UIOfflinePanelData>();
  data->money = money;
  data->secondsAway = secondsAway;
  PanelManager::instance().Open("UIOfflinePanel", PanelLayer::Common, std::move(data), false);
}

}  // namespace

// The lambdas capture nothing and ask for PanelManager::instance() when they run, so installing a
// hook neither touches the manager nor keeps a pointer to it.
void RegisterScreensHooks() {
  FrameHooks::SetReferenceResolution.Set(&SetReferenceResolution);
  FrameHooks::OpenPanel.Set([](const std::string& panel, int layer) {
    PanelManager::instance().Open(panel, layer, nullptr, false);
  });
  FrameHooks::HidePanel.Set([](const std::string& panel) { PanelManager::instance().Hide(panel); });
  FrameHooks::OpenOfflinePopup.Set(&OpenOfflinePopup);
  PlatformHooks::ShowTip.Set(&ShowTip);
  RegisterGameUi();
}
