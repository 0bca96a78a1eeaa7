/*
 * Asks a raycast at the mouse position first, then the current event system if there is one.
 */
#include "screens/frame/gl_ui_tool.h"

#include "engine/input.h"
#include "engine/ui/event_system.h"

bool GLUITool::IsHitUI() {
  if (!engine::EventSystem::RaycastAll(engine::Input::mousePosition()).empty()) return true;
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->IsPointerOverGameObject();
}
