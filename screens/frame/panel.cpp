#include "screens/frame/panel.h"

#include "screens/frame/panel_manager.h"

void Panel::Close() {
  PanelManager& manager = PanelManager::instance();
  if (manager.Get(className_) == this) manager.Close(className_);
}

void Panel::OnDestroy() { CloseStep(); }

void Panel::CloseStep() {
  if (!setUp_) return;
  setUp_ = false;
  OnClose();
}

engine::GameObject* Panel::FindControl(std::string_view path) const {
  engine::GameObject* object = gameObject().Find(path);
  if (!object) engine::Log::Error(className_ + ": no control \"" + std::string(path) + "\"");
  return object;
}
