#include "screens/register_types.h"

#include "screens/framework/panel_manager.h"
#include "screens/framework/ui_animation_panel.h"
#include "screens/framework/ui_harness_commands.h"
#include "screens/framework/ui_tips_panel.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/loading/ui_loading_before_panel.h"
#include "screens/main/ui_main_panel.h"

void RegisterScreensTypes() {
  PanelManager::Register<UITipsPanel>("UITipsPanel");
  PanelManager::Register<UIAnimationPanel>("UIAnimationPanel");
  PanelManager::Register<UIHudPanel>("UIHudPanel");
  PanelManager::Register<UIMainPanel>("UIMainPanel");
  PanelManager::Register<UILoadingBeforePanel>("UILoadingBeforePanel");
  RegisterUiHarnessCommands();
}
