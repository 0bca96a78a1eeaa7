#include "screens/register_types.h"

#include <memory>
#include <string>

#include "engine/component_registry.h"
#include "screens/activities/tasks/ct_clone.h"
#include "screens/activities/tasks/ui_task_info_panel.h"
#include "screens/activities/tasks/ui_task_panel.h"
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
#include "screens/hud/hud_number.h"
#include "screens/hud/ui_hud_panel.h"
#include "screens/prompts/five_star_rate.h"
#include "screens/prompts/real_name_authentication.h"
#include "screens/register_tutorial_types.h"
#include "screens/monks/monk_arrival.h"
#include "screens/monks/monk_clone.h"
#include "screens/monks/ui_monk_info_panel.h"
#include "screens/monks/ui_monk_new_panel.h"
#include "screens/monks/ui_monk_panel.h"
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
#include "screens/temple/equipment_placement.h"
#include "screens/temple/ui_plot_panel.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "screens/temple/ui_room_one_panel.h"

void RegisterScreensTypes() {
  PanelManager::Register<UITipsPanel>("UITipsPanel");
  PanelManager::Register<UIAnimationPanel>("UIAnimationPanel");
  PanelManager::Register<UIHudPanel>("UIHudPanel");
  PanelManager::Register<UIMainPanel>("UIMainPanel");
  PanelManager::Register<UILoadingBeforePanel>("UILoadingBeforePanel");
  PanelManager::Register<UILoadingPanel>("UILoadingPanel");
  PanelManager::Register<UIOfflinePanel>("UIOfflinePanel");
  engine::ComponentRegistry::Register<UIVideoPlayer>("UIVideoPlayer");
  PanelManager::Register<UIRoomOnePanel>("UIRoomOnePanel");
  PanelManager::Register<UIRoomEditPanel>("UIRoomEditPanel");
  EquipmentPlacement::Start = &PlaceNewEquipment;
  // Prompts the interface content may place; no scene of the game does.
  engine::ComponentRegistry::Register<FiveStarRate>("FiveStarRate");
  engine::ComponentRegistry::Register<RealNameAuthentication>("RealNameAuthentication");
  engine::ComponentRegistry::Register<TypewriterEffect>("TypewriterEffect");
  engine::ComponentRegistry::Register<HudDialogue>("HudDialogue");
  engine::ComponentRegistry::Register<HudHp>("HudHp");
  engine::ComponentRegistry::Register<HudNumber>("HudNumber");
  engine::ComponentRegistry::Register<ItemClone>("ItemClone");
  PanelManager::Register<UIItemInfoPanel>("UIItemInfoPanel");
  PanelManager::Register<UIBagPanel>("UIBagPanel");
  PanelManager::Register<UIRewardInfoPanel>("UIRewardInfoPanel");
  engine::ComponentRegistry::Register<GrowupClone>("GrowupClone");
  PanelManager::Register<UIGrowUpPanel>("UIGrowUpPanel");
  PanelManager::Register<UINewEventPanel>("UINewEventPanel");
  engine::ComponentRegistry::Register<EqClone>("EqClone");
  engine::ComponentRegistry::Register<EqUnitClone>("EqUnitClone");
  PanelManager::Register<UIEquipmentPanel>("UIEquipmentPanel");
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
  engine::ComponentRegistry::Register<CustomerClone>("CustomerClone");
  PanelManager::Register<UICustomerListPanel>("UICustomerListPanel");
  PanelManager::Register<UICustomerInfoPanel>("UICustomerInfoPanel");
  PanelManager::Register<UICustomerNewPanel>("UICustomerNewPanel");
  UIMainPanel::OpenQuickTask = [](const std::string& taskKey) {
    auto quick = std::make_shared<UITaskInfoPanelData>();
    quick->key = taskKey;
    PanelManager::instance().Open<UITaskInfoPanel>(PanelLayer::Common, std::move(quick), true);
  };
  MonkArrival::Open = [](const std::string& monkId) {
    auto arrival = std::make_shared<UIMonkNewPanelData>();
    arrival->MonkId = monkId;
    PanelManager::instance().Open<UIMonkNewPanel>(0, std::move(arrival), true);
  };
  RegisterTutorialTypes();
  RegisterUiHarnessCommands();
  UITaskPanel::RegisterHarnessDump();
  RegisterScreensHooks();
  RegisterScreensResets();
}
