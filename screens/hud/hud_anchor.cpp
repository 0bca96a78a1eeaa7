/*
 * Carries a scene position into the interface in two steps: the scene camera gives a screen point,
 * and the interface camera turns its x and y back into a world point. The scene depth is dropped
 * for one fixed distance.
 */
#include "screens/hud/hud_anchor.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/interface_camera.h"
#include "screens/frame/panel_manager.h"

engine::Vector3 HudAnchor::InterfacePoint(const engine::Transform& anchor, const engine::Camera* sceneCamera,
                                          engine::Vector3 offset) {
  if (!sceneCamera) return kHidden;
  const engine::Vector3 screen = sceneCamera->WorldToScreenPoint(anchor.position() + offset);
  return PanelManager::instance().UICamera().ScreenToWorldPoint(
      {screen.x, screen.y, engine::InterfaceCamera::kDistance});
}
