// The screens' side of what the rules ask of the interface: each request opens its panel
// with the data and on the layer that panel is made for.
#include <memory>
#include <string>

#include "frame/save/item_data.h"
#include "screens/activities/kitchen/ui_kitchen_panel_data.h"
#include "screens/activities/ui_duty_panel_data.h"
#include "screens/activities/ui_farm_begin_panel.h"
#include "screens/activities/ui_farm_panel.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "screens/frame/gl_ui_tool.h"
#include "screens/frame/panel_layer.h"
#include "screens/frame/panel_manager.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_game_guide_panel.h"
#include "screens/register_types.h"
#include "screens/temple/ui_customer_new_panel_data.h"
#include "screens/temple/ui_customer_task_panel_data.h"
#include "screens/temple/ui_plot_panel_data.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "screens/temple/ui_room_one_panel.h"
#include "simulation/game_ui.h"

namespace {

// Gives the name by which PanelManager opens, finds and closes a screen's panel, so a request and
// a later IsOpen or Close meet the same one. There is no default case, so a compiler with switch
// warnings on can point out a Screen value without a name.
const char* ClassOf(Screen screen) {
  switch (screen) {
    case Screen::Main: return "UIMainPanel";
    case Screen::Beg: return "UIBegPanel";
    case Screen::CustomerNew: return "UICustomerNewPanel";
    case Screen::CustomerTask: return "UICustomerTaskPanel";
    case Screen::DutyChooseMonk: return "UIDutyChooseMonkPanel";
    case Screen::DutyEnd: return "UIDutyEndPanel";
    case Screen::Farm: return "UIFarmPanel";
    case Screen::FarmBegin: return "UIFarmBeginPanel";
    case Screen::Form: return "UIFormPanel";
    case Screen::GameGuide: return "UIGameGuidePanel";
    case Screen::Kitchen: return "UIKitchenPanel";
    case Screen::Loading: return "UILoadingPanel";
    case Screen::LoadingBefore: return "UILoadingBeforePanel";
    case Screen::MonkEat: return "UIMonkEatPanel";
    case Screen::Plot: return "UIPlotPanel";
    case Screen::RewardInfo: return "UIRewardInfoPanel";
    case Screen::RoomEdit: return "UIRoomEditPanel";
    case Screen::RoomOne: return "UIRoomOnePanel";
    case Screen::SaveMonk: return "UISaveMonkPanel";
    case Screen::Studio: return "UIStudioPanel";
    case Screen::StudioWork: return "UIStudioWorkPanel";
  }
  return "";
}

PanelManager& Panels() { return PanelManager::instance(); }

// For requests with nothing to pass on: the type supplies its static kScreen, and no data object
// is made.
template <class Asked>
void OpenPlain(const Asked&) {
  Panels().Open(ClassOf(Asked::kScreen), PanelLayer::Common);
}

// PanelsUi::Open picks among the OpenFor overloads by the request's type. A new one must stand
// above PanelsUi, because the generic lambda there finds only overloads declared before it.
void OpenFor(const to_open::Beg& asked) { OpenPlain(asked); }
void OpenFor(const to_open::SaveMonk& asked) { OpenPlain(asked); }
void OpenFor(const to_open::Studio& asked) { OpenPlain(asked); }

// The data object is made anew for each request and moved into the call, so nothing here holds on
// to it afterwards.
void OpenFor(const to_open::CustomerNew& asked) {
  auto data = std::make_shared<UICustomerNewPanelData>();
  data->CustomerId = asked.customerId;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), true);
}

void OpenFor(const to_open::CustomerTaskOffer& asked) {
  auto data = std::make_shared<UICustomerTaskPanelData>();
  data->CustomerId = asked.customerId;
  // The request stands for an offer alone, so the type is fixed here and not taken from the
  // caller.
  data->Type = UICustomerTaskPanelData::kOffer;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), true);
}

void OpenFor(const to_open::DutyChooseMonk& asked) {
  auto data = std::make_shared<UIDutyChooseMonkPanelData>();
  data->towerId = asked.towerId;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), true);
}

void OpenFor(const to_open::DutyEnd& asked) {
  auto data = std::make_shared<UIDutyEndPanelData>();
  data->towerId = asked.towerId;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), false);
}

void OpenFor(const to_open::Farm& asked) {
  auto data = std::make_shared<UIFarmPanelData>();
  // Stays in the open farm panel's data, where the sowing request reads it back.
  data->IsFromTask = asked.fromTask;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data));
}

void OpenFor(const to_open::Sowing& asked) {
  // Sent here by a task, the farm screen's pointing hand has done its job.
  bool fromTask = false;
  // Without an open farm panel, or with one not opened by a task, the mark stays false and the
  // hand is left alone.
  if (UIFarmPanel* farm = Panels().Get<UIFarmPanel>(); farm && farm->data().IsFromTask) {
    farm->HideShouzhi();
    fromTask = true;
  }
  auto data = std::make_shared<UIFarmBeginPanelData>();
  data->farmId = asked.fieldId;
  data->IsFromTask = fromTask;
  Panels().Open<UIFarmBeginPanel>(PanelLayer::Common, std::move(data), true);
}

// Builds what harvests and studio products share: one stack of items, its source and the ad button
// switched on. The caller adds its own record before OpenReward.
std::shared_ptr<UIRewardInfoPanelData> RewardOf(const ItemData& items, GetItemSourceType source) {
  auto reward = std::make_shared<UIRewardInfoPanelData>();
  reward->itemDatas = {items};
  reward->sourceType = source;
  reward->isShowAdBtn = true;
  return reward;
}

void OpenReward(std::shared_ptr<UIRewardInfoPanelData> reward) {
  Panels().Open<UIRewardInfoPanel>(PanelLayer::Common, std::move(reward), true);
}

void OpenFor(const to_open::Harvest& asked) {
  auto reward = RewardOf(ItemData(asked.cropId, asked.count), GetItemSourceType::farm);
  // Tells the panel which field, monk and crop the items came from. It has to be filled before the
  // move below, which leaves reward empty.
  reward->farmHarvest = {asked.fieldId, asked.fieldLevel, asked.monkId, asked.cropId};
  OpenReward(std::move(reward));
}

void OpenFor(const to_open::StudioProduct& asked) {
  auto reward = RewardOf(ItemData(asked.itemId, asked.count), GetItemSourceType::studio);
  reward->studioProduct = {asked.benchId, asked.monkId};
  OpenReward(std::move(reward));
}

void OpenFor(const to_open::StudioWork& asked) {
  auto data = std::make_shared<UIStudioWorkPanelData>();
  data->WorkbenchId = asked.benchId;
  Panels().Open<UIStudioWorkPanel>(PanelLayer::Common, std::move(data), true);
}

void OpenFor(const to_open::GuideStep& asked) {
  // The open step is dropped without its end; so is the next step its chain had planned.
  if (Panels().Get<UIGameGuidePanel>()) Panels().Close<UIGameGuidePanel>();
  // Stands outside the if because a step can be planned while no guide panel is open; left alone,
  // it could still come up after the one asked for here.
  UIGameGuidePanel::CancelPendingStep();
  auto data = std::make_shared<UIGameGuidePanelData>();
  data->guideKey = asked.key;
  // The other requests open on the Common layer; a guide step alone goes to Guide.
  Panels().Open<UIGameGuidePanel>(PanelLayer::Guide, std::move(data));
}

void OpenFor(const to_open::Kitchen& asked) {
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::make_shared<UIKitchenPanelData>(), true);
}

void OpenFor(const to_open::MonkEat& asked) {
  auto data = std::make_shared<UIMonkEatPanelData>();
  data->deskId = asked.deskId;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), false);
}

void OpenFor(const to_open::Plot& asked) {
  auto data = std::make_shared<UIPlotPanelData>();
  data->configKey = asked.configKey;
  Panels().Open(ClassOf(asked.kScreen), PanelLayer::Common, std::move(data), false);
}

// The target is kept in the panel's data while the bar is open, and EditBarTarget hands it back
// from there.
void OpenFor(const to_open::RoomEdit& asked) {
  auto data = std::make_shared<UIRoomEditPanelData>();
  data->Target = asked.target;
  data->Camera = asked.camera;
  data->RoomId = asked.roomId;
  Panels().Open<UIRoomEditPanel>(PanelLayer::Common, std::move(data));
}

void OpenFor(const to_open::RoomOne& asked) {
  auto data = std::make_shared<UIRoomOnePanelData>();
  data->roomId = asked.roomId;
  Panels().Open<UIRoomOnePanel>(PanelLayer::Common, std::move(data));
}

// Holds no state of its own: what is open, and with which data, is asked from PanelManager at each
// call.
class PanelsUi final : public GameUi {
 public:
  void Open(const ScreenRequest& request) override {
    // A ScreenRequest alternative without a matching OpenFor stops the build instead of getting
    // lost at run time.
    std::visit([](const auto& asked) { OpenFor(asked); }, request);
  }
  bool IsOpen(Screen screen) const override { return Panels().Get(ClassOf(screen)) != nullptr; }
  void Close(Screen screen) override { Panels().Close(ClassOf(screen)); }
  void Toast(const std::string& text) override { UITipsPanel::Say(text); }
  bool IsHitUI() const override { return GLUITool::IsHitUI(); }
  void ShowMain(bool shown) override {
    if (shown) {
      Panels().Show(ClassOf(Screen::Main));
    } else {
      Panels().Hide(ClassOf(Screen::Main));
    }
  }
  // Null means either that the edit bar is closed or that its target holds no object; the caller
  // cannot tell which.
  engine::GameObject* EditBarTarget() const override {
    UIRoomEditPanel* bar = Panels().Get<UIRoomEditPanel>();
    return bar ? bar->data().Target.get() : nullptr;
  }
};

}  // namespace

// The static object is built at the first call and lives until the program ends, so the pointer
// given to GameUi stays valid. A second call installs the same object again.
void RegisterGameUi() {
  static PanelsUi panels;
  GameUi::Install(&panels);
}
