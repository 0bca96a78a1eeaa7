/*
 * Builds the name tables through which the screens' classes are found, then connects the screens
 * to the rest of the program. RegisterScreensTypes is the entry point: it registers its own
 * classes, calls RegisterTutorialTypes and RegisterMonksAtWorkTypes for two further groups, and
 * ends with the harness commands, the hooks and the resets. A class goes to PanelManager when it
 * is a panel and to engine::ComponentRegistry when it is a widget or other component. The state
 * filled here belongs to those registries; nothing is kept in this code.
 */
#include "screens/register_types.h"

#include "engine/component_registry.h"
#include "screens/activities/beg/hud_hint.h"
#include "screens/activities/beg/ui_beg_ad_panel.h"
#include "screens/activities/beg/ui_beg_begin_panel.h"
#include "screens/activities/beg/ui_beg_end_panel.h"
#include "screens/activities/beg/ui_beg_panel.h"
#include "screens/activities/beg/ui_beg_ready_panel.h"
#include "screens/activities/farm_store/ui_form_panel.h"
#include "screens/activities/kitchen/cook_book_clone.h"
#include "screens/activities/kitchen/food_clone.h"
#include "screens/activities/kitchen/need_clone.h"
#include "screens/activities/kitchen/ui_kitchen_add_site_panel.h"
#include "screens/activities/kitchen/ui_kitchen_panel.h"
#include "screens/activities/kitchen/ui_monk_eat_panel.h"
#include "screens/activities/tasks/ct_clone.h"
#include "screens/activities/tasks/ui_task_info_panel.h"
#include "screens/activities/tasks/ui_task_panel.h"
#include "screens/activities/ui_ad_duty_get_reward_panel.h"
#include "screens/activities/ui_ad_get_farm_reward_panel.h"
#include "screens/activities/ui_ad_get_studio_reward_panel.h"
#include "screens/activities/ui_duty_choose_monk_panel.h"
#include "screens/activities/ui_duty_end_panel.h"
#include "screens/activities/ui_farm_begin_panel.h"
#include "screens/activities/ui_farm_panel.h"
#include "screens/activities/ui_studio_panel.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "screens/frame/celebration/celebration.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/items/ui_bag_panel.h"
#include "screens/frame/items/ui_item_info_panel.h"
#include "screens/frame/loading/ui_loading_before_panel.h"
#include "screens/frame/loading/ui_loading_panel.h"
#include "screens/frame/main/ui_main_panel.h"
#include "screens/frame/offline/ui_offline_panel.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_animation_panel.h"
#include "screens/frame/ui_harness_commands.h"
#include "screens/frame/typewriter_effect.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/frame/video/ui_video_player.h"
#include "screens/hud/hud_dialogue.h"
#include "screens/hud/hud_hp.h"
#include "screens/hud/hud_monk.h"
#include "screens/hud/hud_number.h"
#include "screens/hud/hud_room.h"
#include "screens/hud/hud_room_view_timer.h"
#include "screens/hud/hud_tower.h"
#include "screens/hud/look_at_main_camera.h"
#include "screens/hud/hud_room12_save.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/prompts/five_star_rate.h"
#include "screens/prompts/real_name_authentication.h"
#include "screens/register_tutorial_types.h"
#include "screens/monks/choose_monk_clone.h"
#include "screens/monks/monk_clone.h"
#include "screens/monks/ui_choose_monk_panel.h"
#include "screens/monks/ui_monk_info_panel.h"
#include "screens/monks/ui_monk_new_panel.h"
#include "screens/monks/ui_monk_bag_panel.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/monks/ui_wake_up_monk_panel.h"
#include "screens/monks/ui_monk_return_panel.h"
#include "screens/monks/ui_monk_up_panel.h"
#include "screens/monks/ui_save_monk_panel.h"
#include "screens/temple/eq_clone.h"
#include "screens/temple/ui_customer_add_exp_panel.h"
#include "screens/temple/ui_customer_info_panel.h"
#include "screens/temple/ui_customer_list_panel.h"
#include "screens/temple/ui_customer_new_panel.h"
#include "screens/temple/ui_customer_task_panel.h"
#include "screens/temple/eq_unit_clone.h"
#include "screens/temple/growup_clone.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "screens/temple/ui_equipment_panel.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "screens/temple/ui_new_event_panel.h"
#include "screens/temple/ui_plot_panel.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "screens/temple/ui_room_one_panel.h"

namespace {

// The duty posts, the farm, the studio, the monk chooser and waking, with their widgets.
void RegisterMonksAtWorkTypes() {
  using engine::ComponentRegistry;
  // In each line the class and the string are separate: the compiler checks the class but not the
  // spelling of the string. Renaming a class therefore leaves its old text name in force until the
  // string is changed too, and whatever looks the class up by text must change with it.
  ComponentRegistry::Register<HudTower>("HudTower");
  ComponentRegistry::Register<HudMonk>("HudMonk");
  ComponentRegistry::Register<HudRoom>("HudRoom");
  // HudFarm and HudWorkbench have no include named after them; they are declared through other
  // headers in the list, so check for such classes before dropping an include.
  ComponentRegistry::Register<HudFarm>("HudFarm");
  ComponentRegistry::Register<HudWorkbench>("HudWorkbench");
  ComponentRegistry::Register<LookAtMainCamera>("LookAtMainCamera");
  ComponentRegistry::Register<ChooseMonkClone>("ChooseMonkClone");
  // These three row classes also lack an include of their own name and depend on a header that is
  // named after something else.
  ComponentRegistry::Register<FarmBeginClone>("FarmBeginClone");
  ComponentRegistry::Register<BlueprintClone>("BlueprintClone");
  ComponentRegistry::Register<StudioNeedClone>("StudioNeedClone");
  // From here on the group registers panels, which go through PanelManager and not the component
  // registry used above.
  PanelManager::Register<UIChooseMonkPanel>("UIChooseMonkPanel");
  PanelManager::Register<UIDutyChooseMonkPanel>("UIDutyChooseMonkPanel");
  PanelManager::Register<UIDutyEndPanel>("UIDutyEndPanel");
  // The strings are not consistent about capitals: this one has AD where UIBegAdPanel has Ad. Copy
  // a name exactly when opening a panel by text.
  PanelManager::Register<UIADDutyGetRewardPanel>("UIADDutyGetRewardPanel");
  PanelManager::Register<UIFarmPanel>("UIFarmPanel");
  PanelManager::Register<UIFarmBeginPanel>("UIFarmBeginPanel");
  // UIFarmGrowUpPanel and UIWorkbenchGrowUpPanel are classes apart from UIGrowUpPanel, which is
  // registered with the expansion list's row, so the three names must stay distinct.
  PanelManager::Register<UIFarmGrowUpPanel>("UIFarmGrowUpPanel");
  PanelManager::Register<UIADGetFarmRewardPanel>("UIADGetFarmRewardPanel");
  PanelManager::Register<UIStudioPanel>("UIStudioPanel");
  PanelManager::Register<UIStudioWorkPanel>("UIStudioWorkPanel");
  PanelManager::Register<UIWorkbenchGrowUpPanel>("UIWorkbenchGrowUpPanel");
  PanelManager::Register<UIADGetStudioRewardPanel>("UIADGetStudioRewardPanel");
  PanelManager::Register<UIWakeUpMonkPanel>("UIWakeUpMonkPanel");
  // Declared through another class's header, as no include bears its name.
  PanelManager::Register<UIMonkWakeUpAllByADPanel>("UIMonkWakeUpAllByADPanel");
}

}  // namespace

// Add a new screen class here, or in one of the two group functions called below, and include its
// header above. A class left out still compiles, but cannot be found by its name in these
// registries.
void RegisterScreensTypes() {
  // ShowTip, EqUnitClone and GrowupClone do not open this panel themselves; they call its static
  // Say, and RegisterScreensResets clears its shown toasts.
  PanelManager::Register<UITipsPanel>("UITipsPanel");
  PanelManager::Register<UIAnimationPanel>("UIAnimationPanel");
  PanelManager::Register<UIHudPanel>("UIHudPanel");
  PanelManager::Register<UIMainPanel>("UIMainPanel");
  PanelManager::Register<UILoadingBeforePanel>("UILoadingBeforePanel");
  PanelManager::Register<UILoadingPanel>("UILoadingPanel");
  // OpenOfflinePopup opens this panel by the literal "UIOfflinePanel", so the two strings must be
  // changed together; the compiler will not notice a mismatch.
  PanelManager::Register<UIOfflinePanel>("UIOfflinePanel");
  // A component among panels: the order follows the screens and not the registry, so look at the
  // call on each line before copying it.
  engine::ComponentRegistry::Register<UIVideoPlayer>("UIVideoPlayer");
  PanelManager::Register<UIRoomOnePanel>("UIRoomOnePanel");
  PanelManager::Register<UIRoomEditPanel>("UIRoomEditPanel");
  // Prompts the interface content may place; no scene of the game does.
  engine::ComponentRegistry::Register<FiveStarRate>("FiveStarRate");
  engine::ComponentRegistry::Register<RealNameAuthentication>("RealNameAuthentication");
  engine::ComponentRegistry::Register<TypewriterEffect>("TypewriterEffect");
  engine::ComponentRegistry::Register<HudDialogue>("HudDialogue");
  engine::ComponentRegistry::Register<HudHp>("HudHp");
  engine::ComponentRegistry::Register<HudNumber>("HudNumber");
  engine::ComponentRegistry::Register<ItemClone>("ItemClone");
  engine::ComponentRegistry::Register<Celebration>("Celebration");
  PanelManager::Register<UIItemInfoPanel>("UIItemInfoPanel");
  PanelManager::Register<UIBagPanel>("UIBagPanel");
  // The rewards still waiting are dropped through a static call in RegisterScreensResets, so that
  // part of the state does not depend on a panel being open.
  PanelManager::Register<UIRewardInfoPanel>("UIRewardInfoPanel");
  // Spelt with a small u, while the panel on the next line has a capital U. GrowupClone is the row
  // and UIGrowUpPanel the list that a purchase closes.
  engine::ComponentRegistry::Register<GrowupClone>("GrowupClone");
  PanelManager::Register<UIGrowUpPanel>("UIGrowUpPanel");
  // GrowupClone::BuySuc opens this panel by its class, half a second after a purchase, for an
  // event tied to the new area.
  PanelManager::Register<UINewEventPanel>("UINewEventPanel");
  engine::ComponentRegistry::Register<EqClone>("EqClone");
  // EqClone::FlushList asks each cell for this component and skips filling a cell that has none,
  // so a cell without it would keep whatever its template shows.
  engine::ComponentRegistry::Register<EqUnitClone>("EqUnitClone");
  PanelManager::Register<UIEquipmentPanel>("UIEquipmentPanel");
  // Opened by class from EqUnitClone::Tap, with a callback that redraws the shop row.
  PanelManager::Register<UIEquipmentInfoPanel>("UIEquipmentInfoPanel");
  engine::ComponentRegistry::Register<MonkClone>("MonkClone");
  PanelManager::Register<UIMonkPanel>("UIMonkPanel");
  PanelManager::Register<UIMonkNewPanel>("UIMonkNewPanel");
  PanelManager::Register<UIMonkInfoPanel>("UIMonkInfoPanel");
  PanelManager::Register<UIPlotPanel>("UIPlotPanel");
  engine::ComponentRegistry::Register<CTClone>("CTClone");
  PanelManager::Register<UITaskPanel>("UITaskPanel");
  PanelManager::Register<UITaskInfoPanel>("UITaskInfoPanel");
  PanelManager::Register<UICustomerTaskPanel>("UICustomerTaskPanel");
  PanelManager::Register<UICustomerAddExpPanel>("UICustomerAddExpPanel");
  // CustomerClone comes in through another header, since no include is named after it.
  engine::ComponentRegistry::Register<CustomerClone>("CustomerClone");
  PanelManager::Register<UICustomerListPanel>("UICustomerListPanel");
  PanelManager::Register<UICustomerInfoPanel>("UICustomerInfoPanel");
  PanelManager::Register<UICustomerNewPanel>("UICustomerNewPanel");
  // The two group calls sit in the middle of the list; the remaining kitchen, beg, farm and monk
  // classes follow them, so the function does not end here.
  RegisterTutorialTypes();
  RegisterMonksAtWorkTypes();
  engine::ComponentRegistry::Register<FoodClone>("FoodClone");
  engine::ComponentRegistry::Register<CookBookClone>("CookBookClone");
  engine::ComponentRegistry::Register<NeedClone>("NeedClone");
  PanelManager::Register<UIKitchenPanel>("UIKitchenPanel");
  PanelManager::Register<UIKitchenAddSitePanel>("UIKitchenAddSitePanel");
  PanelManager::Register<UIMonkEatPanel>("UIMonkEatPanel");
  engine::ComponentRegistry::Register<HudHint>("HudHint");
  PanelManager::Register<UIBegPanel>("UIBegPanel");
  PanelManager::Register<UIBegBeginPanel>("UIBegBeginPanel");
  PanelManager::Register<UIBegAdPanel>("UIBegAdPanel");
  PanelManager::Register<UIBegEndPanel>("UIBegEndPanel");
  PanelManager::Register<UIBegReadyPanel>("UIBegReadyPanel");
  // A second class beside UIBegReadyPanel, with a name of its own and no include named after it.
  PanelManager::Register<UIBegReadyFreePanel>("UIBegReadyFreePanel");
  PanelManager::Register<UIFormPanel>("UIFormPanel");
  // This class and UIAddFarmSpeedPanel are likewise declared through a header with another name.
  PanelManager::Register<UIFarmClearPanel>("UIFarmClearPanel");
  PanelManager::Register<UIAddFarmSpeedPanel>("UIAddFarmSpeedPanel");
  engine::ComponentRegistry::Register<HudRoom12Save>("HudRoom12Save");
  PanelManager::Register<UISaveMonkPanel>("UISaveMonkPanel");
  PanelManager::Register<UIMonkBagPanel>("UIMonkBagPanel");
  PanelManager::Register<UIMonkUpPanel>("UIMonkUpPanel");
  PanelManager::Register<UIMonkReturnPanel>("UIMonkReturnPanel");
  // From here on no class is bound in this function; the remaining calls add commands, a dump,
  // hooks and resets.
  RegisterUiHarnessCommands();
  // The task panel adds its dump through a static function of its own, so no panel object has to
  // exist yet.
  UITaskPanel::RegisterHarnessDump();
  // This also runs RegisterGameUi, so a caller of RegisterScreensTypes gets the hooks and the
  // rules' interface without separate calls.
  RegisterScreensHooks();
  // This only adds the reset actions to engine::Resets; the clearing itself sits in the lambdas.
  RegisterScreensResets();
}
