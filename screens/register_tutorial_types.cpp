/*
 * Ties the tutorial's, offers' and settings' classes to text names, so that they can be found by
 * string. Panels go to PanelManager and other components to engine::ComponentRegistry, and the two
 * kinds are not interchangeable. RegisterScreensTypes calls the one function here as part of its
 * own run, which also adds a dump and a reset.
 */
#include "screens/register_tutorial_types.h"

#include "engine/component_registry.h"
#include "engine/harness.h"
#include "engine/resets.h"
#include "screens/frame/offers/ui_ad_add_money_panel.h"
#include "screens/frame/offers/ui_ad_add_people_panel.h"
#include "screens/frame/offers/ui_add_out_num_panel.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/widgets/glui_press_on.h"
#include "screens/frame/widgets/link_button.h"
#include "screens/frame/widgets/ray_raw_image.h"
#include "screens/frame/widgets/touch.h"
#include "screens/monks/guide_dump.h"
#include "screens/monks/guide_pointer.h"
#include "screens/monks/ui_game_guide_panel.h"
#include "screens/monks/ui_setting_panel.h"
#include "simulation/activities/guide/circle_guide_ctrl.h"
#include "simulation/activities/guide/guide_ctrl.h"
#include "simulation/activities/guide/rect_guide_ctrl.h"

void RegisterTutorialTypes() {
  engine::ComponentRegistry::Register<GuideCtrl>("GuideCtrl");
  engine::ComponentRegistry::Register<RectGuideCtrl>("RectGuideCtrl");
  engine::ComponentRegistry::Register<CircleGuideCtrl>("CircleGuideCtrl");
  engine::ComponentRegistry::Register<GuidePointer>("GuidePointer");
  PanelManager::Register<UIGameGuidePanel>("UIGameGuidePanel");
  // No include is named after this class; its declaration arrives through one of the other headers
  // above, so removing an include that looks unused can break this line.
  PanelManager::Register<UIGameGuideMaskPanel>("UIGameGuideMaskPanel");
  PanelManager::Register<UIAddOutNumPanel>("UIAddOutNumPanel");
  PanelManager::Register<UIADAddMoneyPanel>("UIADAddMoneyPanel");
  PanelManager::Register<UIADAddPeoplePanel>("UIADAddPeoplePanel");
  PanelManager::Register<UISettingPanel>("UISettingPanel");
  engine::ComponentRegistry::Register<LinkButton>("LinkButton");
  engine::ComponentRegistry::Register<GluiPressOn>("GluiPressOn");
  engine::ComponentRegistry::Register<Touch>("Touch");
  engine::ComponentRegistry::Register<RayRawImage>("RayRawImage");
  engine::Harness::AddDump("guide", GuideDump);
  // CancelPendingStep is static, so the reset needs no open guide panel to work on.
  engine::Resets::Add("screens tutorial step planned", [] { UIGameGuidePanel::CancelPendingStep(); });
}
