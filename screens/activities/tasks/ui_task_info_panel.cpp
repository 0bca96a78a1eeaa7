/*
 * Shows the task named by the key in the opening data and offers either the way to it or its
 * reward. OnOpen resolves the key into config_; Flush draws from that row and keeps the reward in
 * rewardItem_, which Claim later puts in the bag. Completion decides which of the two buttons is
 * visible. Both button handlers copy config_ and close the panel before they act, and GoTo turns
 * the row's condition into camera moves and further panels.
 */
#include "screens/activities/tasks/ui_task_info_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/items/item_manager.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/analytics/fendrake_helper.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/activities/tasks/task_row_view.h"
#include "screens/frame/items/item_clone.h"
#include "screens/frame/panel_manager.h"
#include "screens/monks/ui_monk_panel.h"
#include "screens/temple/ui_equipment_info_panel.h"
#include "screens/temple/ui_grow_up_panel.h"
#include "simulation/activities/tasks/task_manager.h"
#include "simulation/map/around_environment.h"
#include "simulation/map/camera_mgr.h"
#include "simulation/map/game_map.h"
#include "simulation/map/global_manager.h"
#include "tables/equipment_template.h"
#include "ui_paths/UITaskInfoPanel.h"

namespace {

constexpr float kLookZoom = 11;

void Report(const std::string& key, int action) {
  FendrakeHelper::Track("task", {key, action, UserDataManager::instance().CumulativeTime()});
}

void TurnTo(int room, bool fromTask = false) {
  GameMap* map = GlobalManager::instance().GameMap();
  if (CameraMgr* cameras = map ? map->MyCameraMgr.get() : nullptr) cameras->TurnToRoom(room, fromTask);
}

// The pointer to member lets the caller name a marker before it is known whether an environment
// exists. With no map, environment or live marker, the camera is left alone.
void LookAt(engine::Handle<engine::GameObject> AroundEnvironment::*marker) {
  GameMap* map = GlobalManager::instance().GameMap();
  AroundEnvironment* environment = map ? map->MyEnvironment.get() : nullptr;
  if (!environment) return;
  if (engine::GameObject* at = (environment->*marker).get())
    GlobalManager::instance().LootAtTheModel(at, engine::Vector3::Zero(), kLookZoom);
}

}  // namespace

void UITaskInfoPanel::OnSetup() {
  CloseOnTap(ui_paths::UITaskInfoPanel::Offset::BtnClose, ui_paths::UITaskInfoPanel::BtnMask);
  if (auto* go = Control<engine::Button>(ui_paths::UITaskInfoPanel::Offset::BtnGoto))
    go->onClick.AddListener([this] {
      // The row is copied to a local first, so what follows does not depend on the panel's state
      // after Close. Closing comes before GoTo because GoTo may open another panel.
      const TaskTemplate* config = config_;
      Close();
      if (!config) return;
      GoTo(*config);
      Report(std::string(config->key), 2);
    });
  if (auto* get = Control<engine::Button>(ui_paths::UITaskInfoPanel::Offset::BtnGet)) get->onClick.AddListener([this] { Claim(); });
}

void UITaskInfoPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  config_ = TaskTemplate::Tem(data().key);
  // An unknown key leaves config_ null, which makes Flush return at once and both button handlers
  // stop after closing. The opening is reported only for a task that exists.
  if (!config_) {
    engine::Log::Error("UITaskInfoPanel: no task " + data().key);
    Close();
    return;
  }
  Report(data().key, 1);
  Flush();
}

// Progress may have moved on while the panel was out of view, so it is read again here.
void UITaskInfoPanel::OnShow() { Flush(); }

void UITaskInfoPanel::Flush() {
  if (!config_) return;
  const TaskProgressView view = ViewOfTask(*config_);
  if (auto* num = Control<engine::Text>(ui_paths::UITaskInfoPanel::Offset::TextNum)) num->setText(view.label);
  if (auto* bar = Control<engine::Image>(ui_paths::UITaskInfoPanel::Offset::Slider::LevelSlider)) bar->setFillAmount(view.fill);
  if (auto* name = Control<engine::Text>(ui_paths::UITaskInfoPanel::Offset::Name)) name->setText(Localization::Get(std::to_string(config_->Name)));
  if (auto* des = Control<engine::Text>(ui_paths::UITaskInfoPanel::Offset::Des)) des->setText(TaskManager::GetTaskDes(*config_));
  // Claim pays out this stored stack, so it has to be set on each redraw along with the task
  // shown.
  rewardItem_ = RewardOfTask(*config_);
  if (auto* item = Control<ItemClone>(ui_paths::UITaskInfoPanel::Offset::Item)) {
    item->gameObject().SetActive(true);
    item->Init(rewardItem_, this);
  }
  if (engine::GameObject* go = FindControl(ui_paths::UITaskInfoPanel::Offset::BtnGoto)) go->SetActive(!view.complete);
  if (engine::GameObject* get = FindControl(ui_paths::UITaskInfoPanel::Offset::BtnGet)) get->SetActive(view.complete);
}

void UITaskInfoPanel::Claim() {
  const TaskTemplate* config = config_;
  Close();
  // Completion is checked again at the tap, since the button only reflects the last Flush. By now
  // the panel is closed, whether or not the claim succeeds.
  if (!config || !TaskManager::instance().IsComplete(*config)) return;
  const std::string key(config->key);
  // The claim must be accepted before the item is added; a refusal ends here with nothing paid and
  // nothing reported.
  if (!TaskManager::instance().TaskGetReward(key, true)) return;
  ItemManager::instance().AddItem(rewardItem_, true, GetItemSourceType::mainLine);
  // The red marks are checked after the claim, so that they take it into account.
  TaskManager::instance().CheckRed();
  if (auto* item = Control<ItemClone>(ui_paths::UITaskInfoPanel::Offset::Item)) item->ShowGotAnimation();
  Report(key, 4);
  PavlinNativeHelper::ReportGameTask();
}

void UITaskInfoPanel::GoTo(const TaskTemplate& config) {
  const std::string_view condition = config.execute_condition;
  const int id = config.execute_id;
  if (condition == "buyEquip") {
    // The room number is the equipment id without its last four digits: an id of 30012 gives room
    // 3. The detail panel below gets the same number.
    TurnTo(id / 10000);
    auto detail = std::make_shared<UIEquipmentInfoPanelData>();
    detail->myConfig = EquipmentTemplate::Tem(id);
    detail->roomId = id / 10000;
    PanelManager::instance().Open<UIEquipmentInfoPanel>(PanelLayer::Common, std::move(detail), true);
  } else if (condition == "buyRoom") {
    auto list = std::make_shared<UIGrowUpPanelData>();
    list->IsFromTask = id == 2;
    PanelManager::instance().Open<UIGrowUpPanel>(PanelLayer::Common, std::move(list), false);
  } else if (condition == "tower1Fast") {
    LookAt(&AroundEnvironment::mLookTower1Trs);
  } else if (condition == "tower2Fast") {
    LookAt(&AroundEnvironment::mLookTower2Trs);
  } else if (condition == "tower3Fast") {
    TurnTo(5);
  } else if (condition == "out") {
    LookAt(&AroundEnvironment::mLookMarkingTrs);
    UserDataManager::IsShowMarketGuide = true;
  } else if (condition == "getItem") {
    // Here execute_id2 picks the room, and any value other than 1 or 2 leaves the camera where it
    // is. A condition that matches no branch of this chain likewise does nothing.
    if (config.execute_id2 == 2) TurnTo(7);
    if (config.execute_id2 == 1) TurnTo(6);
  } else if (condition == "begFast" || condition == "begFastSolo") {
    TurnTo(10);
  } else if (condition == "giftFast") {
    auto monks = std::make_shared<UIMonkPanelData>();
    monks->monkType = 1;
    PanelManager::instance().Open<UIMonkPanel>(PanelLayer::Common, std::move(monks), false);
  } else if (condition == "farmLv" || condition == "upFarm") {
    TurnTo(6);
  } else if (condition == "farmFast") {
    // The second argument is true only for the task whose execute_id is 30; the other calls to
    // TurnTo leave it false.
    TurnTo(6, id == 30);
  }
}
