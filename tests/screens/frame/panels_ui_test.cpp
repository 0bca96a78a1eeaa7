// What the screens open for each screen the rules ask for: the panel of its class, on its
// layer, with what the rules gave; and the rules' questions answered from the panels.
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/localization/localization.h"
#include "panel_fixture.h"
#include "screens/activities/kitchen/ui_kitchen_panel_data.h"
#include "screens/activities/ui_duty_panel_data.h"
#include "screens/activities/ui_farm_begin_panel.h"
#include "screens/activities/ui_farm_panel_data.h"
#include "screens/activities/ui_studio_work_panel.h"
#include "screens/frame/reward/ui_reward_info_panel.h"
#include "screens/frame/ui_tips_panel.h"
#include "screens/monks/ui_game_guide_panel.h"
#include "screens/temple/ui_customer_new_panel_data.h"
#include "screens/temple/ui_customer_task_panel_data.h"
#include "screens/temple/ui_plot_panel_data.h"
#include "screens/temple/ui_room_edit_panel.h"
#include "screens/temple/ui_room_one_panel.h"
#include "simulation/game_ui.h"

namespace {

// Stands in for any panel: it keeps what it was opened with.
class NotedPanel : public PanelOf<PanelData> {};

// The class of each screen the rules name.
const std::vector<std::pair<Screen, std::string>>& Classes() {
  static const std::vector<std::pair<Screen, std::string>> classes = {
      {Screen::Main, "UIMainPanel"},
      {Screen::Beg, "UIBegPanel"},
      {Screen::CustomerNew, "UICustomerNewPanel"},
      {Screen::CustomerTask, "UICustomerTaskPanel"},
      {Screen::DutyChooseMonk, "UIDutyChooseMonkPanel"},
      {Screen::DutyEnd, "UIDutyEndPanel"},
      {Screen::Farm, "UIFarmPanel"},
      {Screen::FarmBegin, "UIFarmBeginPanel"},
      {Screen::Form, "UIFormPanel"},
      {Screen::GameGuide, "UIGameGuidePanel"},
      {Screen::Kitchen, "UIKitchenPanel"},
      {Screen::Loading, "UILoadingPanel"},
      {Screen::LoadingBefore, "UILoadingBeforePanel"},
      {Screen::MonkEat, "UIMonkEatPanel"},
      {Screen::Plot, "UIPlotPanel"},
      {Screen::RewardInfo, "UIRewardInfoPanel"},
      {Screen::RoomEdit, "UIRoomEditPanel"},
      {Screen::RoomOne, "UIRoomOnePanel"},
      {Screen::SaveMonk, "UISaveMonkPanel"},
      {Screen::Studio, "UIStudioPanel"},
      {Screen::StudioWork, "UIStudioWorkPanel"},
  };
  return classes;
}

// Replaces the real screens with NotedPanel under their class names, so a test sees which panel
// was opened and with what data, without the real templates or their logic.
class PanelsUi : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    for (const auto& [screen, name] : Classes()) {
      // For "UIBegPanel" this writes an object of that name with a single child, "Offset". The
      // child is there so that an opening with the pop-in finds what it scales.
      Write("UI/Prefab/" + name + ".json", R"({"name": ")" + name + R"(", "children": [{"name": "Offset"}]})");
      // Registered by name, which is how the panels are looked up here; a later registration of
      // the same name takes its place, as the edit bar test relies on.
      PanelManager::Register<NotedPanel>(name);
    }
  }
  static GameUi& Ui() { return GameUi::Current(); }
  // Null when the panel is not open, and also when the name is held by a class other than
  // NotedPanel.
  static NotedPanel* Opened(const std::string& name) { return dynamic_cast<NotedPanel*>(Panels().Get(name)); }
  // Gives the data of an open panel as the class the test expects, or null if the panel is closed
  // or its data is of another class. NotedPanel asks for the base class PanelData, so the manager
  // accepts data of any derived class instead of putting an empty object in its place.
  template <class Data>
  static const Data* DataOf(const std::string& name) {
    NotedPanel* panel = Opened(name);
    return panel ? dynamic_cast<const Data*>(&panel->data()) : nullptr;
  }
};

// Runs a table of requests: each row is opened through GameUi, checked for its panel, layer and
// data, and closed again.
TEST_F(PanelsUi, EachRequestOpensItsScreensPanelOnItsLayerWithWhatTheRulesGave) {
  // Made before the table, because the room-edit row stores its handle and later compares the
  // target with this pointer.
  engine::GameObject* piece = engine::World::CreateObject("bed");
  // The check is a function and not a value, since the panel and its data do not exist until the
  // row's request has been opened.
  struct Case {
    ScreenRequest request;
    const char* panel;
    int layer;
    std::function<bool()> carried;  // what the panel was given
  } cases[] = {
      {to_open::Beg{}, "UIBegPanel", PanelLayer::Common, [] { return true; }},
      {to_open::SaveMonk{}, "UISaveMonkPanel", PanelLayer::Common, [] { return true; }},
      {to_open::Studio{}, "UIStudioPanel", PanelLayer::Common, [] { return true; }},
      {to_open::Kitchen{}, "UIKitchenPanel", PanelLayer::Common,
       [] { return DataOf<UIKitchenPanelData>("UIKitchenPanel") != nullptr; }},
      {to_open::CustomerNew{"7"}, "UICustomerNewPanel", PanelLayer::Common,
       [] { return DataOf<UICustomerNewPanelData>("UICustomerNewPanel")->CustomerId == "7"; }},
      {to_open::CustomerTaskOffer{"4"}, "UICustomerTaskPanel", PanelLayer::Common,
       [] {
         // The kind is checked along with the id: the data class has a Type, and an offer must
         // arrive as kOffer.
         const auto* data = DataOf<UICustomerTaskPanelData>("UICustomerTaskPanel");
         return data->CustomerId == "4" && data->Type == UICustomerTaskPanelData::kOffer;
       }},
      {to_open::DutyChooseMonk{2}, "UIDutyChooseMonkPanel", PanelLayer::Common,
       [] { return DataOf<UIDutyChooseMonkPanelData>("UIDutyChooseMonkPanel")->towerId == 2; }},
      {to_open::DutyEnd{3}, "UIDutyEndPanel", PanelLayer::Common,
       [] { return DataOf<UIDutyEndPanelData>("UIDutyEndPanel")->towerId == 3; }},
      {to_open::Farm{true}, "UIFarmPanel", PanelLayer::Common,
       [] { return DataOf<UIFarmPanelData>("UIFarmPanel")->IsFromTask; }},
      {to_open::Sowing{4}, "UIFarmBeginPanel", PanelLayer::Common,
       [] { return DataOf<UIFarmBeginPanelData>("UIFarmBeginPanel")->farmId == 4; }},
      {to_open::Harvest{"12", 5, 2, 3, 8}, "UIRewardInfoPanel", PanelLayer::Common,
       [] {
         // Harvest{"12", 5, 2, 3, 8} reads as item 12, five of it, field 2 at level 3, monk 8.
         const auto* data = DataOf<UIRewardInfoPanelData>("UIRewardInfoPanel");
         // The reward panel gets the harvest twice: as an item to show and as a report that names
         // the field, its level and the monk.
         const FarmHarvestReport& report = data->farmHarvest;
         return data->itemDatas.size() == 1 && data->itemDatas[0].id == "12" && data->itemDatas[0].num == 5 &&
                data->sourceType == GetItemSourceType::farm && data->isShowAdBtn && report.fieldId == 2 &&
                report.fieldLevel == 3 && report.monkId == 8 && report.itemId == "12";
       }},
      {to_open::StudioProduct{"34", 3, 4, 9}, "UIRewardInfoPanel", PanelLayer::Common,
       [] {
         // StudioProduct{"34", 3, 4, 9} reads as item 34, three of it, bench 4, monk 9. It shares
         // its panel with the harvest, so the source type tells the two apart.
         const auto* data = DataOf<UIRewardInfoPanelData>("UIRewardInfoPanel");
         const StudioProductReport& report = data->studioProduct;
         return data->itemDatas.size() == 1 && data->itemDatas[0].id == "34" && data->itemDatas[0].num == 3 &&
                data->sourceType == GetItemSourceType::studio && data->isShowAdBtn && report.benchId == 4 &&
                report.monkId == 9;
       }},
      {to_open::StudioWork{2}, "UIStudioWorkPanel", PanelLayer::Common,
       [] { return DataOf<UIStudioWorkPanelData>("UIStudioWorkPanel")->WorkbenchId == 2; }},
      {to_open::GuideStep{18}, "UIGameGuidePanel", PanelLayer::Guide,
       [] { return DataOf<UIGameGuidePanelData>("UIGameGuidePanel")->guideKey == 18; }},
      {to_open::MonkEat{3}, "UIMonkEatPanel", PanelLayer::Common,
       [] { return DataOf<UIMonkEatPanelData>("UIMonkEatPanel")->deskId == 3; }},
      {to_open::Plot{"6"}, "UIPlotPanel", PanelLayer::Common,
       [] { return DataOf<UIPlotPanelData>("UIPlotPanel")->configKey == "6"; }},
      {to_open::RoomEdit{piece->handle(), {}, 2}, "UIRoomEditPanel", PanelLayer::Common,
       [piece] {
         // The target is held as a handle, so get() has to lead back to the same object. RoomId
         // comes from the request's third value, 2; the second is left empty.
         const auto* data = DataOf<UIRoomEditPanelData>("UIRoomEditPanel");
         return data->Target.get() == piece && data->RoomId == 2;
       }},
      {to_open::RoomOne{9}, "UIRoomOnePanel", PanelLayer::Common,
       [] { return DataOf<UIRoomOnePanelData>("UIRoomOnePanel")->roomId == 9; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Ui().Open(c.request);
    NotedPanel* panel = Opened(c.panel);
    // Stops the test here if nothing opened, because the checks below read the panel and its data.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->layer(), c.layer);
    EXPECT_TRUE(c.carried());
    // ScreenOf turns the request into its Screen, so this also ties that mapping to the panel that
    // really opened.
    EXPECT_TRUE(Ui().IsOpen(ScreenOf(c.request)));
    // Closing matters for the next rows: UIRewardInfoPanel appears twice, and one left open would
    // be reused with the harvest data when the studio row is checked.
    Ui().Close(ScreenOf(c.request));
    EXPECT_FALSE(Ui().IsOpen(ScreenOf(c.request)));
  }
}

TEST_F(PanelsUi, EveryScreenTheRulesNameIsItsPanelsClass) {
  for (const auto& [screen, name] : Classes()) {
    SCOPED_TRACE(name);
    // Asked before the panel opens, so an IsOpen that said yes to everything would fail here.
    EXPECT_FALSE(Ui().IsOpen(screen));
    // Opened by class name past GameUi, then asked for and closed by Screen; a wrong name on
    // either side of the mapping breaks one of the checks.
    Panels().Open(name);
    EXPECT_TRUE(Ui().IsOpen(screen));
    Ui().Close(screen);
    EXPECT_EQ(Panels().Get(name), nullptr);
  }
}

TEST_F(PanelsUi, TheMainScreenHidesAndShowsAgainAndTheEditBarNamesItsPiece) {
  Panels().Open("UIMainPanel");
  // Hiding leaves the panel registered, which is why IsOpen stays true while isShown turns false.
  Ui().ShowMain(false);
  EXPECT_FALSE(Panels().Get("UIMainPanel")->isShown());
  EXPECT_TRUE(Ui().IsOpen(Screen::Main)) << "hidden, not closed";
  Ui().ShowMain(true);
  EXPECT_TRUE(Panels().Get("UIMainPanel")->isShown());

  // The bar itself, over its own template.
  std::ifstream shipped(std::string(TEMPLE_SOURCE_DIR) + "/assets/UI/Prefab/UIRoomEditPanel.json");
  // Overwrites the stub from SetUp, whose lone Offset child does not have the bar's controls. The
  // stream iterators copy the file character by character, white space included.
  Write("UI/Prefab/UIRoomEditPanel.json", std::string(std::istreambuf_iterator<char>(shipped), {}));
  // Puts the real class back in place of NotedPanel, and must come before the bar is opened.
  PanelManager::Register<UIRoomEditPanel>("UIRoomEditPanel");
  EXPECT_EQ(Ui().EditBarTarget(), nullptr) << "no bar";
  engine::GameObject* piece = engine::World::CreateObject("table");
  auto data = std::make_shared<UIRoomEditPanelData>();
  data->Target = piece->handle();
  // The data is moved into the panel, so the piece is from here on known through the bar's target.
  Panels().Open<UIRoomEditPanel>(PanelLayer::Common, std::move(data));
  EXPECT_EQ(Ui().EditBarTarget(), piece);
}

TEST_F(PanelsUi, AToastSaysTheTextOrTheTextOfItsKey) {
  // The list of shown toasts is static and outlives a test, so entries from earlier ones have to
  // go first.
  UITipsPanel::ClearShown();
  Ui().Toast("said as it is");
  Ui().ToastKey("5084");
  // The deque fixes the order as well. The second entry is compared with the lookup's own result,
  // so a change of wording does not break the test.
  EXPECT_EQ(UITipsPanel::Shown(), (std::deque<std::string>{"said as it is", Localization::Get("5084")}));
}

}  // namespace
