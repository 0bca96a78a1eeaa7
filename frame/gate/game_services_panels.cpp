// The steps that go to the interface: the reference resolution and the panels.
#include "engine/ui/canvas_scaler.h"
#include "frame/gate/game_services.h"
#include "screens/frame/panel_manager.h"

void GameServices::SetReferenceResolution(float width, float height, float matchWidthOrHeight) {
  engine::CanvasScaler& scaler = PanelManager::instance().Scaler();
  scaler.setReferenceResolution({width, height});
  scaler.setMatchWidthOrHeight(matchWidthOrHeight);
}

void GameServices::OpenPanel(const std::string& panel, int layer) {
  PanelManager::instance().Open(panel, layer, nullptr, false);
}

void GameServices::HidePanel(const std::string& panel) { PanelManager::instance().Hide(panel); }
