// The steps that go to the interface: the reference resolution and the panels.
#include "frame/frame_hooks.h"
#include "frame/gate/game_services.h"

void GameServices::SetReferenceResolution(float width, float height, float matchWidthOrHeight) {
  FrameHooks::SetReferenceResolution(width, height, matchWidthOrHeight);
}

void GameServices::OpenPanel(const std::string& panel, int layer) { FrameHooks::OpenPanel(panel, layer); }

void GameServices::HidePanel(const std::string& panel) { FrameHooks::HidePanel(panel); }
