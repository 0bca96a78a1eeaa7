#include "screens/register_types.h"

#include "screens/frame/loading/ui_loading_before_panel.h"
#include "screens/frame/main/ui_main_panel.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/ui_animation_panel.h"
#include "screens/frame/ui_harness_commands.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/temple/ui_room_one_panel.h"

void RegisterScreensTypes() {
  PanelManager::Register<UITipsPanel>("UITipsPanel");
  PanelManager::Register<UIAnimationPanel>("UIAnimationPanel");
  PanelManager::Register<UIHudPanel>("UIHudPanel");
  PanelManager::Register<UIMainPanel>("UIMainPanel");
  PanelManager::Register<UILoadingBeforePanel>("UILoadingBeforePanel");
  PanelManager::Register<UIRoomOnePanel>("UIRoomOnePanel");
  RegisterUiHarnessCommands();
  RegisterScreensHooks();
  RegisterScreensResets();
}
