/*
 * Passes the clearing on to AnimSystem, and does nothing without an instance.
 */
#include "screens/framework/panel_tween.h"

#include "frame/tween/anim_system.h"

void PanelTween::Clear() {
  if (AnimSystem::instance) AnimSystem::ClearAllAnim(false);
}
