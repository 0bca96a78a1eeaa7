/*
 * Lets a panel close itself through the manager and runs its close step at most once.
 */
#include "screens/frame/panel.h"

#include "screens/frame/panel_manager.h"

void Panel::Close() {
  PanelManager& manager = PanelManager::instance();
  if (manager.Get(className_) == this) manager.Close(className_);
}

void Panel::OnDestroy() { CloseStep(); }

void Panel::CloseStep() {
  if (!setUp_) return;
  // Cleared before OnClose, so the OnDestroy that follows a close by the manager does not run the
  // step again.
  setUp_ = false;
  OnClose();
}
