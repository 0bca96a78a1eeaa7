// A tour of the screens a player reaches, in the real game through temple-headless: each
// screen opened from the button or map tap the player uses, every control it shows tapped
// through the hit test, and what each tap must bring about read from the run. A run fails
// on any logged fault, on a tap that brings about nothing, and on a blank where a screen
// shows a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/temp_dir.h"
#include "tests/play/interface_dump.h"
#include "tests/play/labelled_dumps.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// A control's state in the interface right after a tap, where no condition of the script
// reads it: "active", "inactive" or the text it shows.
struct Shows {
  std::string panel, path, state;
};

struct Tap {
  std::string target;  // a script target: "ui PANEL PATH [DX DY]" or "world PATH"
  // A condition of the script's grammar that the tap must bring about within a few seconds;
  // empty where the control's state says it (`shows`), or for a control that is inert.
  std::string brings;
  std::vector<Shows> shows = {};
  // The lines from what the tap left back to the map, the screen's own close lines when
  // left out; or, before a tap made on the screen as it stands, back to the screen.
  std::optional<std::string> back = {};
  // Whether the tap is made on the screen freshly opened from the map, or on the screen as
  // the tap before left it (one popup tapped in turn, a tab strip).
  bool fromTheMap = true;
};

// A text of a screen that must show a value: every copy at the path, or only the Nth of the
// copies that share it (the markers of a map, numbered from 1).
struct Filled {
  Filled(std::string at, size_t nth = 0) : path(std::move(at)), copy(nth) {}
  Filled(const char* at, size_t nth = 0) : path(at), copy(nth) {}
  std::string path;
  size_t copy;
};

struct Stop {
  const char* name;
  const char* fixture;
  std::string open;   // lines from the map's main screen to the screen
  std::string close;  // lines from the screen back to the map
  const char* panel;
  std::vector<Filled> filled;  // once the screen is open
  std::vector<Tap> taps;
  std::string camera = "";  // once, before the first tap: the map's camera moved over the screen's area
  // Fields laid over the fixture in a copy whose daily tasks were drawn today, so the start
  // keeps them (and their counts) rather than drawing new ones; none for the fixture as it is.
  nlohmann::json today = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Stop& stop) { return out << stop.name; }

// The screens' popups rise with a short scale-in; taps wait until the screen stands whole.
constexpr const char* kSettle = "seconds 0.5\n";

std::string Opens(const char* panel) { return std::string("wait until panel ") + panel + " shown within 3\n"; }
std::string Closes(const char* panel) { return std::string("wait until panel ") + panel + " closed within 3\n"; }
std::string TapUi(const char* panel, const std::string& path) { return std::string("ui ") + panel + " \"" + path + "\""; }
// A full-screen backdrop's centre lies under the dialog it holds: the tap goes near the top.
std::string TapBackdrop(const char* panel, const char* backdrop = "BtnMask") {
  return std::string("ui ") + panel + " " + backdrop + " 0 -850";
}
std::string OpenFromMain(const char* button, const char* panel) {
  return "tap " + TapUi("UIMainPanel", button) + "\n" + Opens(panel);
}
// From a screen standing to another one that a tap on its control opens.
std::string Then(const char* panel, const std::string& control, const char* opens) {
  return std::string(kSettle) + "tap " + TapUi(panel, control) + "\n" + Opens(opens);
}
std::string CloseWith(const char* panel, const char* button) { return "tap " + TapUi(panel, button) + "\n" + Closes(panel); }

constexpr const char* kTour = "tour.json";
const std::string kDailyRow = "Offset/Page2/Scroll/Viewport/Content2/key4";
// The little farmer's errand, at its first level: two of the bag's twelve lumps of item 30.
const std::string kVisitorTaskRow = "Offset/Page3/Scroll/Viewport/Content3/key3";
const nlohmann::json kErrandAccepted = {{"curCustomerIds_Task", {"3"}}};
const std::string kToTheErrands = OpenFromMain("BtnTask", "UITaskPanel") + Then("UITaskPanel", "Offset/ToggleGroup/Toggle3", "UITaskPanel");
constexpr const char* kMinerChooser = "UIChooseMonkPanel";
constexpr const char* kFirstVisitor = "Offset/Scroll View/Viewport/Content/customer_1/BtnClick";
constexpr const char* kAtWork = "monks_at_work.json";
// The camera over the east side of the map, where the farm and the workshop stand.
constexpr const char* kToTheEast = "drag 900 960 200 260 10\ndrag 900 960 200 260 10\n";
constexpr const char* kFirstField = "world Game/GameMap/Rooms/Room6/Equipment/1";
const std::string kToTheFarm = std::string("tap world Game/GameMap/Environment/Areas/Step4\n") + Opens("UIFarmPanel");
const std::string kToTheSowing = kToTheFarm + kSettle + "tap " + kFirstField + "\n" + Opens("UIFarmBeginPanel");
const std::string kCloseTheFarm = CloseWith("UIFarmPanel", "Offset/BtnClose");
constexpr const char* kFirstBench = "world Game/GameMap/Rooms/Room8/Equipment/1";
constexpr const char* kBlueprint = "Offset/Blueprints/Viewport/BlueprintContent/BlueprintClone/Text_Name";
const std::string kToTheStudio = std::string("tap world Game/GameMap/Environment/Areas/Step12\n") + Opens("UIStudioPanel");
const std::string kToTheBench = kToTheStudio + kSettle + "tap " + kFirstBench + "\n" + Opens("UIStudioWorkPanel");
const std::string kCloseTheStudio = CloseWith("UIStudioPanel", "Offset/BtnClose");
// The kitchen stands west of the map's first view, its bench in the dining hall's room view.
constexpr const char* kToTheWest = "drag 100 960 1000 960 10\n";
constexpr const char* kDish = "Offset/CookBookContent/CookBookClone/Text_Name";
const std::string kToTheKitchen = std::string("tap world Game/GameMap/Environment/Areas/Step10\n") + Opens("UIRoomOnePanel") +
                                  kSettle + "tap world Game/GameMap/Rooms/Room7/Equipment/Ctr/Bench\n" + Opens("UIKitchenPanel");
const std::string kLeaveTheKitchen = CloseWith("UIRoomOnePanel", "Offset/Bot/BtnReturn");
constexpr const char* kShop = "shop_second_cushion.json";
// The first level of the first hall's statue, the first device of its shop.
const std::string kStatueLevel = "Offset/Contents/Scroll View/Viewport/Content/key_10101/Scroll View/Viewport/Content/EqUnitClone";
const std::string kToTheFirstHall = std::string("tap world Game/GameMap/Environment/Areas/Step1\n") + Opens("UIRoomOnePanel");
const std::string kToTheShop = kToTheFirstHall + Then("UIRoomOnePanel", "Offset/Bot/BtnGrowup", "UIEquipmentPanel");
const std::string kLeaveTheHall = CloseWith("UIRoomOnePanel", "Offset/Bot/BtnReturn");
const std::string kGuestTable = "Game/GameMap/Rooms/Room2/Equipment/2";
const std::string kToTheTableBar = std::string("tap world Game/GameMap/Environment/Areas/Step3\n") + Opens("UIRoomOnePanel") + kSettle +
                                   "longpress 0.7 world " + kGuestTable + "\n" + Opens("UIRoomEditPanel") + "drag 393 1307 520 1307 10\n";
// The first story visitor waits at its spot before the first hall: two lines, then a question.
constexpr const char* kStory = "story_visitor.json";
const std::string kToTheStory = std::string("wait until object Game/GameMap/Environment/PlotSpots/1 active within 2\n") +
                                "tap world Game/GameMap/Environment/PlotSpots/1\n" + Opens("UIPlotPanel");
// A line types out within three seconds; a tap anywhere then goes on to the next.
const std::string kGoOn = "seconds 3\ntap " + TapBackdrop("UIPlotPanel") + "\n";
const std::string kToTheQuestion = kToTheStory + kGoOn + kGoOn + "wait until object Offset/Btns active within 1\n";
const std::string kDeclineTheStory = std::string(kSettle) + CloseWith("UIPlotPanel", "Offset/Btns/BtnB");
const std::string kToTheDormitory = std::string("tap world Game/GameMap/Environment/Areas/Step2\n") + Opens("UIRoomOnePanel");
const std::string kToTheCourtyard = std::string("tap world Game/GameMap/Environment/Areas/Step15\n") + Opens("UIRoomOnePanel");
const std::string kRetainerRow = "Offset/Scroll View/Viewport/Content/key11";
const std::string kFreeRetainerRow = "Offset/Scroll View/Viewport/Content/key12";
const std::string kToTheBellTower = std::string("tap world Game/GameMap/Environment/Areas/Step5\n") + Opens("UIDutyChooseMonkPanel");
const std::string kDutyMonk = "Offset/MonkList/Viewport/ContentMonk/key1";
const std::string kToTheBeggingMap = OpenFromMain("BtnBeg", "UIBegPanel");
const std::string kCloseTheBeggingMap = CloseWith("UIBegPanel", "Offset/BtnClose");
// A spot newly opened is revealed on the map's first showing, the markers under its mask.
constexpr const char* kBeggingReveal = "seconds 4\n";
const std::string kToTheRoster = kToTheCourtyard + Then("UIRoomOnePanel", "Offset/Bot/BtnMonk", "UIMonkPanel");
const std::string kCloseTheRoster = CloseWith("UIMonkPanel", "Offset/BtnClose") + kLeaveTheHall;
// Two hours away from the game: the popup of what the temple earned meanwhile.
const std::string kTimeAway = "focus off\nclock +7200\nfocus on\n" + Opens("UIOfflinePanel");
const std::string kCloseTheShop = CloseWith("UIEquipmentPanel", "Offset/BtnClose") + kLeaveTheHall;
const std::string kCloseTheStore = CloseWith("UIFormPanel", "Offset/BtnClose");
// The main screen's two offers come up two minutes of play after the start (their timers run
// on the game's time, not the wall clock): one long frame step makes the wait a few frames.
const std::string kOffersUp = "step 1\nseconds 121\nstep 0.016666667\n";
constexpr const char* kSmallPurse = "offers_small_purse.json";
// Room 12 is the side courtyard's room view; its notice board offers the next retainer's rescue.
const std::string kRescueWidget = "ParentRoom12Save/Hud_room12Save";
const std::string kToTheRescue = kToTheCourtyard + kSettle + "tap world Game/GameMap/Rooms/Room12/AddPeople\n" + Opens("UISaveMonkPanel");
const std::string kCloseTheRescue = CloseWith("UISaveMonkPanel", "Offset/BtnClose") + kLeaveTheHall;
const std::string kToTheRescueEnded = kToTheCourtyard + "wait until object " + kRescueWidget + "/ok active within 3\n";
// The retainer a rescue brought in is greeted on a popup of his own, and his card follows it.
const std::string kClaimTheRescued = std::string(kSettle) + "tap ui UIHudPanel " + kRescueWidget + "/ok/btn_ok\n" + Opens("UIMonkNewPanel");
const std::string kLeaveTheRescuedCard = kSettle + CloseWith("UIMonkInfoPanel", "Offset/BtnClose") + kLeaveTheHall;
const std::string kGreetTheRescued = CloseWith("UIMonkNewPanel", "Offset/BtnClose") + Opens("UIMonkInfoPanel") + kLeaveTheRescuedCard;

const Stop kStops[] = {
    {"MainScreen", kTour, "", "", "UIMainPanel",
     {"Coin/Text_CoinNum", "Star/Text_StarNum", "OutNum/Text_OutNum", "BtnFastTask/TextFastTask"},
     {
         {TapUi("UIMainPanel", "BtnSetting"), "panel UISettingPanel shown", {}, CloseWith("UISettingPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnGrowUp"), "panel UIGrowUpPanel shown", {}, CloseWith("UIGrowUpPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnBag"), "panel UIBagPanel shown", {}, CloseWith("UIBagPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnFarm"), "panel UIFormPanel shown", {}, CloseWith("UIFormPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnTask"), "panel UITaskPanel shown", {}, CloseWith("UITaskPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnFastTask"), "panel UITaskInfoPanel shown", {}, CloseWith("UITaskInfoPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "OutNum"), "panel UIAddOutNumPanel shown", {}, CloseWith("UIAddOutNumPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnBook"), "panel UICustomerListPanel shown", {},
          CloseWith("UICustomerListPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnBeg"), "panel UIBegPanel shown and panel UIMainPanel hidden", {},
          CloseWith("UIBegPanel", "Offset/BtnClose")},
     }},
    {"Settings", kTour, OpenFromMain("BtnSetting", "UISettingPanel"), CloseWith("UISettingPanel", "Offset/BtnClose"),
     "UISettingPanel",
     {},
     {
         // Each switch is a pair of buttons, one shown: the setting carries from one opening to
         // the next, so the second of each pair is the one the first tap turned up.
         {TapUi("UISettingPanel", "Offset/Music/BtnGreenMusic"), "",
          {{"UISettingPanel", "Offset/Music/BtnRedMusic", "active"}, {"UISettingPanel", "Offset/Music/BtnGreenMusic", "inactive"}}},
         {TapUi("UISettingPanel", "Offset/Music/BtnRedMusic"), "",
          {{"UISettingPanel", "Offset/Music/BtnGreenMusic", "active"}, {"UISettingPanel", "Offset/Music/BtnRedMusic", "inactive"}}},
         {TapUi("UISettingPanel", "Offset/Sound/BtnGreenSound"), "",
          {{"UISettingPanel", "Offset/Sound/BtnRedSound", "active"}, {"UISettingPanel", "Offset/Sound/BtnGreenSound", "inactive"}}},
         {TapUi("UISettingPanel", "Offset/Sound/BtnRedSound"), "",
          {{"UISettingPanel", "Offset/Sound/BtnGreenSound", "active"}, {"UISettingPanel", "Offset/Sound/BtnRedSound", "inactive"}}},
         {TapUi("UISettingPanel", "Offset/Send/BtnGreenSend"), "record.isSendMessage == false",
          {{"UISettingPanel", "Offset/Send/BtnRedSend", "active"}}},
         {TapUi("UISettingPanel", "Offset/Send/BtnRedSend"), "record.isSendMessage == true",
          {{"UISettingPanel", "Offset/Send/BtnGreenSend", "active"}}},
         // A language button records the choice and leaves every text in the device's language.
         {TapUi("UISettingPanel", "Offset/Languages/BtnCH"), "", {{"UIMainPanel", "BtnSetting/Text", "设置"}}},
         {TapUi("UISettingPanel", "Offset/Languages/BtnTCH"), "", {{"UIMainPanel", "BtnSetting/Text", "设置"}}},
         {TapUi("UISettingPanel", "Offset/Languages/BtnJP"), "", {{"UIMainPanel", "BtnSetting/Text", "设置"}}},
         {TapUi("UISettingPanel", "Offset/Languages/BtnThai"), "", {{"UIMainPanel", "BtnSetting/Text", "设置"}}},
         {TapUi("UISettingPanel", "Offset/Languages/BtnVie"), "", {{"UIMainPanel", "BtnSetting/Text", "设置"}}},
         {TapUi("UISettingPanel", "Offset/BtnMonkReturn"), "panel UIMonkReturnPanel shown", {},
          CloseWith("UIMonkReturnPanel", "Offset/BtnClose") +
              CloseWith("UISettingPanel", "Offset/BtnClose")},
         {TapUi("UISettingPanel", "Offset/BtnClose"), "panel UISettingPanel closed", {}, ""},
     }},
    {"FarmStore", kTour, OpenFromMain("BtnFarm", "UIFormPanel"), CloseWith("UIFormPanel", "Offset/BtnClose"), "UIFormPanel",
     {"Offset/Store/Text_Capacity", "Offset/Roles/role1/Info/Image/Text_Time"},
     {
         {TapUi("UIFormPanel", "Offset/Store/Content/Items/key30"), "record.minerItemDatas.0.num == 2 and record.itemDatas.1.num == 13"},
         {TapUi("UIFormPanel", "Offset/RoleBtns/BtnAdd1"), std::string("panel ") + kMinerChooser + " shown", {},
          CloseWith("UIChooseMonkPanel", "Offset/BtnClose") +
              CloseWith("UIFormPanel", "Offset/BtnClose")},
         // The working miner of the second slot, then the worn-out one of the third, recalled.
         {TapUi("UIFormPanel", "Offset/Roles/role1/Info/1"), "record.minerMonkDatas.1.monkId == 0",
          {{"UIFormPanel", "Offset/RoleBtns/BtnAdd2", "active"}}},
         {TapUi("UIFormPanel", "Offset/Roles/role2/Info/2"), "record.minerMonkDatas.2.monkId == 0",
          {{"UIFormPanel", "Offset/RoleBtns/BtnAdd3", "active"}}},
         {TapUi("UIFormPanel", "Offset/BtnSpeed"), "panel UIAddFarmSpeedPanel shown", {},
          CloseWith("UIAddFarmSpeedPanel", "Offset/BtnClose") +
              CloseWith("UIFormPanel", "Offset/BtnClose")},
         // Inert: nothing in the game raises the mine's level, and what a level should cost and
         // bring is not settled; below the top level the button only answers to the tap.
         {TapUi("UIFormPanel", "Offset/Store/BtnUp"), ""},
         {TapUi("UIFormPanel", "Offset/Store/BtnClear"), "panel UIFarmClearPanel shown", {},
          CloseWith("UIFarmClearPanel", "Offset/BtnClose") +
              CloseWith("UIFormPanel", "Offset/BtnClose")},
         {TapUi("UIFormPanel", "Offset/Store/BtnGet"), "record.minerItemDatas.length == 0 and record.itemDatas.1.num == 15"},
         {TapUi("UIFormPanel", "Offset/BtnClose"), "panel UIFormPanel closed", {}, ""},
     }},
    {"FarmStoreEmptying", kTour, OpenFromMain("BtnFarm", "UIFormPanel") + Then("UIFormPanel", "Offset/Store/BtnClear", "UIFarmClearPanel"),
     CloseWith("UIFarmClearPanel", "Offset/BtnClose") + CloseWith("UIFormPanel", "Offset/BtnClose"), "UIFarmClearPanel",
     {},
     {
         {TapBackdrop("UIFarmClearPanel"), "panel UIFarmClearPanel closed", {}, kCloseTheStore},
         {TapUi("UIFarmClearPanel", "Offset/BtnClose"), "panel UIFarmClearPanel closed", {}, kCloseTheStore},
         {TapUi("UIFarmClearPanel", "Offset/BtnOk"), "panel UIFarmClearPanel closed and record.minerItemDatas.length == 0",
          {{"UIFormPanel", "Offset/Store/Content/Items/key30/Icon", "inactive"}}, kCloseTheStore},
     }},
    {"FarmStoreSpeedUp", kTour, OpenFromMain("BtnFarm", "UIFormPanel") + Then("UIFormPanel", "Offset/BtnSpeed", "UIAddFarmSpeedPanel"),
     CloseWith("UIAddFarmSpeedPanel", "Offset/BtnClose") + CloseWith("UIFormPanel", "Offset/BtnClose"), "UIAddFarmSpeedPanel",
     {},
     {
         {TapBackdrop("UIAddFarmSpeedPanel"), "panel UIAddFarmSpeedPanel closed", {}, kCloseTheStore},
         {TapUi("UIAddFarmSpeedPanel", "Offset/BtnClose"), "panel UIAddFarmSpeedPanel closed", {}, kCloseTheStore},
         // Inert: the offer's video grants nothing yet; whether it should speed the farm up, by
         // how much and for how long, is not settled.
         {TapUi("UIAddFarmSpeedPanel", "Offset/BtnAD"), ""},
     }},
    {"MinerChooser", kTour,
     OpenFromMain("BtnFarm", "UIFormPanel") + Then("UIFormPanel", "Offset/RoleBtns/BtnAdd1", kMinerChooser),
     CloseWith(kMinerChooser, "Offset/BtnClose") + CloseWith("UIFormPanel", "Offset/BtnClose"), kMinerChooser,
     {},
     {
         {TapBackdrop(kMinerChooser), std::string("panel ") + kMinerChooser + " closed", {}, kCloseTheStore},
         {TapUi(kMinerChooser, "Offset/BtnClose"), std::string("panel ") + kMinerChooser + " closed", {}, kCloseTheStore},
         // The first row is highlighted on opening; a tap on it keeps it so.
         {TapUi(kMinerChooser, "Offset/Scroll View/Viewport/Content/key12/BtnBg"), "",
          {{kMinerChooser, "Offset/Scroll View/Viewport/Content/key12/Cur", "active"}}},
         {TapUi(kMinerChooser, "Offset/BtnOK"), std::string("panel ") + kMinerChooser + " closed and record.minerMonkDatas.0.monkId == 12",
          {{"UIFormPanel", "Offset/Roles/role0", "active"}}, kCloseTheStore},
     }},
    {"Bag", kTour, OpenFromMain("BtnBag", "UIBagPanel"), CloseWith("UIBagPanel", "Offset/BtnClose"), "UIBagPanel",
     {"Offset/Content/Items/key20/Badge/Text_Num", "Offset/Content/Items/key30/Badge/Text_Num"},
     {
         {TapUi("UIBagPanel", "Offset/Content/Items/key20"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIBagPanel", "Offset/BtnClose")},
         {TapUi("UIBagPanel", "Offset/Content/Items/key30"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIBagPanel", "Offset/BtnClose")},
         {TapUi("UIBagPanel", "Offset/BtnClose"), "panel UIBagPanel closed", {}, ""},
     }},
    {"ItemInfo", kTour, OpenFromMain("BtnBag", "UIBagPanel") + Then("UIBagPanel", "Offset/Content/Items/key20", "UIItemInfoPanel"),
     CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIBagPanel", "Offset/BtnClose"), "UIItemInfoPanel",
     {},
     {
         {TapBackdrop("UIItemInfoPanel"), "panel UIItemInfoPanel closed", {}, CloseWith("UIBagPanel", "Offset/BtnClose")},
         {TapUi("UIItemInfoPanel", "Offset/BtnClose"), "panel UIItemInfoPanel closed", {}, CloseWith("UIBagPanel", "Offset/BtnClose")},
     }},
    {"Expansion", "unlock_step3.json", OpenFromMain("BtnGrowUp", "UIGrowUpPanel"), CloseWith("UIGrowUpPanel", "Offset/BtnClose"),
     "UIGrowUpPanel",
     {"Offset/Scroll View/Viewport/Content/key3/Text_Des", "Offset/Scroll View/Viewport/Content/key3/Text_NeedStar",
      "Offset/Scroll View/Viewport/Content/key3/Text_NeedMoney", "Offset/Scroll View/Viewport/Content/key3/Text_AddStar"},
     {
         // Steps are unlocked in order: the one after the next is refused.
         {TapUi("UIGrowUpPanel", "Offset/Scroll View/Viewport/Content/key4/BtnGet"), "toast 请依次解锁"},
         {TapUi("UIGrowUpPanel", "Offset/Scroll View/Viewport/Content/key3/BtnGet"),
          "panel UIGrowUpPanel closed and record.unlockRooms.length == 3 and panel UINewEventPanel shown", {},
          CloseWith("UINewEventPanel", "Offset/BtnClose")},
         {TapUi("UIGrowUpPanel", "Offset/BtnClose"), "panel UIGrowUpPanel closed", {}, ""},
     }},
    {"Tasks", kTour, OpenFromMain("BtnTask", "UITaskPanel"), CloseWith("UITaskPanel", "Offset/BtnClose"), "UITaskPanel",
     {"Offset/Page1/Scroll/Viewport/Content1/key2007/Name", "Offset/Page1/Scroll/Viewport/Content1/key2007/Des",
      "Offset/Page1/Scroll/Viewport/Content1/key2007/Slider/Num"},
     {
         {TapUi("UITaskPanel", "Offset/ToggleGroup/Toggle2"), "",
          {{"UITaskPanel", "Offset/Page2", "active"}, {"UITaskPanel", "Offset/Page1", "inactive"}}, ""},
         {TapUi("UITaskPanel", "Offset/ToggleGroup/Toggle3"), "",
          {{"UITaskPanel", "Offset/Page3", "active"}, {"UITaskPanel", "Offset/Page2", "inactive"}}, "", false},
         {TapUi("UITaskPanel", "Offset/ToggleGroup/Toggle1"), "",
          {{"UITaskPanel", "Offset/Page1", "active"}, {"UITaskPanel", "Offset/Page3", "inactive"}}, std::nullopt, false},
         {TapUi("UITaskPanel", "Offset/Page1/Scroll/Viewport/Content1/key2007/BtnGet"), "panel UIRewardInfoPanel shown",
          {{"UITaskPanel", "Offset/Page1/Scroll/Viewport/Content1/key2007/Done", "active"}},
          CloseWith("UIRewardInfoPanel", "Offset/Btns/BtnOK") + CloseWith("UITaskPanel", "Offset/BtnClose")},
         {TapUi("UITaskPanel", "Offset/BtnClose"), "panel UITaskPanel closed", {}, ""},
     }},
    // The bell tower's duty done once today: its daily task is due.
    {"DailyTaskDue", kTour, OpenFromMain("BtnTask", "UITaskPanel") + Then("UITaskPanel", "Offset/ToggleGroup/Toggle2", "UITaskPanel"),
     CloseWith("UITaskPanel", "Offset/BtnClose"), "UITaskPanel",
     {kDailyRow + "/Des", kDailyRow + "/IconBg/NumBg/Num", "Offset/Page2/DailyTop/Des"},
     {
         {TapUi("UITaskPanel", kDailyRow + "/BtnGet"),
          "panel UIRewardInfoPanel shown and record.daily_taskNum == 1 and record.curTasks.length == 2",
          {{"UITaskPanel", kDailyRow + "/BtnDone", "active"}},
          CloseWith("UIRewardInfoPanel", "Offset/Btns/BtnOK") + CloseWith("UITaskPanel", "Offset/BtnClose")},
     },
     "", {{"curTasks", {"2007", "1", "4"}}, {"daily_tower1", 1}}},
    {"VisitorTaskDue", kTour, kToTheErrands, CloseWith("UITaskPanel", "Offset/BtnClose"), "UITaskPanel",
     {kVisitorTaskRow + "/Name", kVisitorTaskRow + "/ContentGet/key30/Badge/Text_Num"},
     {
         {TapUi("UITaskPanel", kVisitorTaskRow + "/BtnGetReward"), "panel UICustomerTaskPanel shown", {},
          CloseWith("UICustomerTaskPanel", "Offset/BtnClose") + CloseWith("UITaskPanel", "Offset/BtnClose")},
     },
     "", kErrandAccepted},
    // Handing the errand in takes the items, gives the visitor his experience and leaves for the map.
    {"VisitorTaskHandIn", kTour, kToTheErrands + Then("UITaskPanel", kVisitorTaskRow + "/BtnGetReward", "UICustomerTaskPanel"),
     CloseWith("UICustomerTaskPanel", "Offset/BtnClose") + CloseWith("UITaskPanel", "Offset/BtnClose"), "UICustomerTaskPanel",
     {"Offset/Title/Text_Title", "Offset/Text_talk", "Offset/ContentNeed/key30/Badge/Text_Num"},
     {
         {TapUi("UICustomerTaskPanel", "Offset/BtnClose"), "panel UICustomerTaskPanel closed", {}, CloseWith("UITaskPanel", "Offset/BtnClose")},
         {TapUi("UICustomerTaskPanel", "Offset/BtnGetReward"),
          "panel UICustomerTaskPanel closed and panel UICustomerAddExpPanel shown and record.itemDatas.1.num == 10 and "
          "record.customerTaskDatas.1.exp == 20 and record.curCustomerIds_Task.length == 0",
          {}, std::string(kSettle) + CloseWith("UICustomerAddExpPanel", "Offset/BtnClose")},
     },
     "", kErrandAccepted},
    {"QuickTask", kTour, OpenFromMain("BtnFastTask", "UITaskInfoPanel"), CloseWith("UITaskInfoPanel", "Offset/BtnClose"),
     "UITaskInfoPanel",
     {"Offset/Name", "Offset/Des", "Offset/TextNum", "Offset/Item/Badge/Text_Num"},
     {
         {TapBackdrop("UITaskInfoPanel"), "panel UITaskInfoPanel closed", {}, ""},
         {TapUi("UITaskInfoPanel", "Offset/Item"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UITaskInfoPanel", "Offset/BtnClose")},
         {TapUi("UITaskInfoPanel", "Offset/BtnClose"), "panel UITaskInfoPanel closed", {}, ""},
         {TapUi("UITaskInfoPanel", "Offset/BtnGet"), "panel UITaskInfoPanel closed and record.sentedTaskKeys.length == 5", {}, ""},
     }},
    {"InvitationOffer", kTour, "video earned\n" + OpenFromMain("OutNum", "UIAddOutNumPanel"),
     CloseWith("UIAddOutNumPanel", "Offset/BtnClose"), "UIAddOutNumPanel",
     {},
     {
         {TapBackdrop("UIAddOutNumPanel"), "panel UIAddOutNumPanel closed", {}, ""},
         {TapUi("UIAddOutNumPanel", "Offset/BtnClose"), "panel UIAddOutNumPanel closed", {}, ""},
         {TapUi("UIAddOutNumPanel", "Offset/BtnAD"), "panel UIAddOutNumPanel closed and record.condition_shipin_num == 1", {}, ""},
     }},
    {"VisitorCatalogue", kTour, OpenFromMain("BtnBook", "UICustomerListPanel"), CloseWith("UICustomerListPanel", "Offset/BtnClose"),
     "UICustomerListPanel",
     {"Offset/Scroll View/Viewport/Content/customer_1/Text_Name", "Offset/Scroll View/Viewport/Content/customer_2/Text_Name"},
     {
         {TapUi("UICustomerListPanel", "Offset/Scroll View/Viewport/Content/customer_1/BtnClick"), "panel UICustomerInfoPanel shown", {},
          CloseWith("UICustomerInfoPanel", "Offset/BtnClose") + CloseWith("UICustomerListPanel", "Offset/BtnClose")},
         {TapUi("UICustomerListPanel", "Offset/Scroll View/Viewport/Content/customer_2/BtnClick"), "panel UICustomerInfoPanel shown", {},
          CloseWith("UICustomerInfoPanel", "Offset/BtnClose") + CloseWith("UICustomerListPanel", "Offset/BtnClose")},
         {TapUi("UICustomerListPanel", "Offset/BtnClose"), "panel UICustomerListPanel closed", {}, ""},
     }},
    {"Visitor", kTour, OpenFromMain("BtnBook", "UICustomerListPanel") + Then("UICustomerListPanel", kFirstVisitor, "UICustomerInfoPanel"),
     CloseWith("UICustomerInfoPanel", "Offset/BtnClose") + CloseWith("UICustomerListPanel", "Offset/BtnClose"), "UICustomerInfoPanel",
     {"Offset/Text_Name", "Offset/Text_Des", "Offset/Text_buff", "Offset/Text_Exp"},
     {
         // The first gift was taken; the second is due at the visitor's level.
         {TapUi("UICustomerInfoPanel", "Offset/GiftList/Gift1/Bg/canGet"),
          "panel UIRewardInfoPanel shown and record.customerTaskDatas.0.gotRewardInfos.1 == true",
          {{"UICustomerInfoPanel", "Offset/GiftList/Gift1/Bg/got", "active"}, {"UIMainPanel", "BtnBook/Red", "inactive"}},
          CloseWith("UIRewardInfoPanel", "Offset/Btns/BtnOK") + CloseWith("UICustomerInfoPanel", "Offset/BtnClose") +
              CloseWith("UICustomerListPanel", "Offset/BtnClose")},
         {TapUi("UICustomerInfoPanel", "Offset/BtnClose"), "panel UICustomerInfoPanel closed", {},
          CloseWith("UICustomerListPanel", "Offset/BtnClose")},
     }},
    {"Reward", kTour,
     OpenFromMain("BtnBook", "UICustomerListPanel") + Then("UICustomerListPanel", kFirstVisitor, "UICustomerInfoPanel") +
         Then("UICustomerInfoPanel", "Offset/GiftList/Gift1/Bg/canGet", "UIRewardInfoPanel"),
     "", "UIRewardInfoPanel",
     {"Offset/Content/key1/Badge/Text_Num"},
     {
         // The dimmed backdrop keeps the reward up: it is claimed only by its buttons.
         {TapBackdrop("UIRewardInfoPanel"), "panel UIRewardInfoPanel shown", {}, ""},
         {TapUi("UIRewardInfoPanel", "Offset/Content/key1"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose"), false},
         {TapUi("UIRewardInfoPanel", "Offset/Btns/BtnOK"), "panel UIRewardInfoPanel closed",
          {{"UIMainPanel", "Coin/Text_CoinNum", "98765432109876543210987656321"}}, CloseWith("UICustomerInfoPanel", "Offset/BtnClose") + CloseWith("UICustomerListPanel", "Offset/BtnClose"), false},
     }},
    {"BeggingMap", kTour, OpenFromMain("BtnBeg", "UIBegPanel"), CloseWith("UIBegPanel", "Offset/BtnClose"), "UIBegPanel",
     {{"ParentHint/Hud_hint/namePlate/text_name", 1}, {"ParentHint/Hud_hint/info/text_time", 1},
      {"ParentHint/Hud_hint/namePlate/text_name", 2}, {"ParentHint/Hud_hint/bgUnlock/text_starUnlock", 4}},
     {
         // A team out on the road: its bubble offers to bring it back at once.
         {TapUi("UIBegPanel", "ParentHint/Hud_hint/btn"), "panel UIBegAdPanel shown", {},
          CloseWith("UIBegAdPanel", "Offset/BtnClose") + CloseWith("UIBegPanel", "Offset/BtnClose")},
         {TapUi("UIBegPanel", "ParentHint/Hud_hint/info/btnAd"), "panel UIBegAdPanel shown", {},
          CloseWith("UIBegAdPanel", "Offset/BtnClose") + CloseWith("UIBegPanel", "Offset/BtnClose")},
         // An idle spot opens the start of a trip; the next spot, still locked, names its price.
         {TapUi("UIBegPanel", "ParentHint/Hud_hint[2]/btn"), "panel UIBegBeginPanel shown", {},
          CloseWith("UIBegBeginPanel", "Offset/BtnClose") + CloseWith("UIBegPanel", "Offset/BtnClose")},
         {TapUi("UIBegPanel", "ParentHint/Hud_hint[4]/btn"), "toast 香火170解锁"},
         // Every monk of the temple is busy: nobody can go alone.
         {TapUi("UIBegPanel", "Offset/BtnFreeBeg"), "toast 僧寮里此刻空无一人。"},
         {TapUi("UIBegPanel", "Offset/BtnClose"), "panel UIBegPanel closed and panel UIMainPanel shown", {}, ""},
     }},
    {"MonkReturn", kTour, OpenFromMain("BtnSetting", "UISettingPanel") + Then("UISettingPanel", "Offset/BtnMonkReturn", "UIMonkReturnPanel"),
     CloseWith("UIMonkReturnPanel", "Offset/BtnClose") + CloseWith("UISettingPanel", "Offset/BtnClose"), "UIMonkReturnPanel",
     {},
     {
         {TapUi("UIMonkReturnPanel", "Offset/BtnClose"), "panel UIMonkReturnPanel closed", {}, CloseWith("UISettingPanel", "Offset/BtnClose")},
         // Every monk is called home and the settings close with it; the offer is spent for the day.
         {TapUi("UIMonkReturnPanel", "Offset/BtnOK"),
          "panel UIMonkReturnPanel closed and panel UISettingPanel closed and record.isOpenMonkReturn == false", {}, ""},
     }},
    {"FarmRoom", kAtWork, kToTheFarm, CloseWith("UIFarmPanel", "Offset/BtnClose"), "UIFarmPanel",
     {"Offset/Top/Text_CoinNum", "Offset/Top/Text_StarNum"},
     {
         {kFirstField, "panel UIFarmBeginPanel shown", {},
          CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + CloseWith("UIFarmPanel", "Offset/BtnClose")},
         {TapUi("UIFarmPanel", "Offset/BtnClose"), "panel UIFarmPanel closed and panel UIMainPanel shown", {}, ""},
     },
     kToTheEast},
    {"Sowing", kAtWork, kToTheSowing, CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + CloseWith("UIFarmPanel", "Offset/BtnClose"),
     "UIFarmBeginPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Name", "Offset/Text_NumTip", "Offset/Text_MonkNum",
      "Offset/Scroll View/Viewport/Content/Item/Text_Name", "Offset/Scroll View/Viewport/Content/Item/Text_Time",
      "Offset/Scroll View/Viewport/Content/Item/NumBg/Text_Num"},
     {
         {TapBackdrop("UIFarmBeginPanel"), "panel UIFarmBeginPanel closed", {}, kCloseTheFarm},
         {TapUi("UIFarmBeginPanel", "Offset/Scroll View/Viewport/Content/Item"), "panel UIChooseMonkPanel shown", {},
          CloseWith("UIChooseMonkPanel", "Offset/BtnClose") + CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm},
         {TapUi("UIFarmBeginPanel", "Offset/Scroll View/Viewport/Content/Item[2]"), "panel UIChooseMonkPanel shown", {},
          CloseWith("UIChooseMonkPanel", "Offset/BtnClose") + CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm},
         {TapUi("UIFarmBeginPanel", "Offset/BtnGrowup"), "panel UIFarmGrowUpPanel shown", {},
          CloseWith("UIFarmGrowUpPanel", "Offset/BtnClose") + CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm},
         {TapUi("UIFarmBeginPanel", "Offset/BtnClose"), "panel UIFarmBeginPanel closed", {}, kCloseTheFarm},
     },
     kToTheEast},
    {"FarmChooser", kAtWork, kToTheSowing + Then("UIFarmBeginPanel", "Offset/Scroll View/Viewport/Content/Item", "UIChooseMonkPanel"),
     CloseWith("UIChooseMonkPanel", "Offset/BtnClose") + CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm,
     "UIChooseMonkPanel",
     {"Offset/Scroll View/Viewport/Content/key1/Text_Name", "Offset/Info/Text_Add"},
     {
         {TapBackdrop("UIChooseMonkPanel"), "panel UIChooseMonkPanel closed", {},
          CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm},
         {TapUi("UIChooseMonkPanel", "Offset/Scroll View/Viewport/Content/key2/BtnBg"), "",
          {{"UIChooseMonkPanel", "Offset/Scroll View/Viewport/Content/key2/Cur", "active"},
           {"UIChooseMonkPanel", "Offset/Scroll View/Viewport/Content/key1/Cur", "inactive"}}},
         {TapUi("UIChooseMonkPanel", "Offset/BtnOK"), "panel UIChooseMonkPanel closed and panel UIFarmBeginPanel closed and record.daily_farm == 1",
          {}, kCloseTheFarm},
     },
     kToTheEast},
    {"FieldLevelUp", kAtWork, kToTheSowing + Then("UIFarmBeginPanel", "Offset/BtnGrowup", "UIFarmGrowUpPanel"),
     CloseWith("UIFarmGrowUpPanel", "Offset/BtnClose") + CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm,
     "UIFarmGrowUpPanel",
     {"Offset/Need/Plate/Text_NeedStar"},
     {
         {TapBackdrop("UIFarmGrowUpPanel"), "panel UIFarmGrowUpPanel closed", {},
          CloseWith("UIFarmBeginPanel", "Offset/BtnClose") + kCloseTheFarm},
         // The stars suffice, the coins do not: the level-up is refused, saying why.
         {TapUi("UIFarmGrowUpPanel", "Offset/BtnOk"), "toast 金钱不足"},
     },
     kToTheEast},
    {"StudioRoom", kAtWork, kToTheStudio, kCloseTheStudio, "UIStudioPanel",
     {"Offset/Top/Text_CoinNum", "Offset/Top/Text_StarNum"},
     {
         {kFirstBench, "panel UIStudioWorkPanel shown", {}, CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio},
         {TapUi("UIStudioPanel", "Offset/BtnClose"), "panel UIStudioPanel closed and panel UIMainPanel shown", {}, ""},
     },
     kToTheEast},
    {"Workbench", kAtWork, kToTheBench, CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio, "UIStudioWorkPanel",
     {"Offset/Title/Text_Title", {kBlueprint, 1}, "Offset/Text_des", "Offset/Text_needAtt", "Offset/Text_monkNum",
      "Offset/Amount/TextNum", "Offset/TextTime"},
     {
         // The production screen holds no backdrop of its own that closes it: a tap beside it keeps it.
         {TapBackdrop("UIStudioWorkPanel"), "panel UIStudioWorkPanel shown"},
         {TapUi("UIStudioWorkPanel", "Offset/Blueprints/Viewport/BlueprintContent/BlueprintClone[2]"), "",
          {{"UIStudioWorkPanel", "Offset/Blueprints/Viewport/BlueprintContent/BlueprintClone[2]/Cur", "active"},
           {"UIStudioWorkPanel", "Offset/Text_des", "烧制而成的红砖"}}},
         // A blueprint above the bench's level is locked: its row keeps the choice as it was.
         {TapUi("UIStudioWorkPanel", "Offset/Blueprints/Viewport/BlueprintContent/BlueprintClone[4]"), "",
          {{"UIStudioWorkPanel", "Offset/Blueprints/Viewport/BlueprintContent/BlueprintClone[4]/Cur", "inactive"},
           {"UIStudioWorkPanel", "Offset/Text_des", "粗糙的土陶罐子"}}},
         {TapUi("UIStudioWorkPanel", "Offset/Amount/BtnAdd"), "", {{"UIStudioWorkPanel", "Offset/Amount/TextNum", "数量：2/3"}}},
         {TapUi("UIStudioWorkPanel", "Offset/Amount/BtnSub"), "", {{"UIStudioWorkPanel", "Offset/Amount/TextNum", "数量：0/3"}}},
         {TapUi("UIStudioWorkPanel", "Offset/BtnUp"), "panel UIWorkbenchGrowUpPanel shown", {},
          CloseWith("UIWorkbenchGrowUpPanel", "Offset/BtnClose") + CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio},
         {TapUi("UIStudioWorkPanel", "Offset/BtnGo"), "panel UIChooseMonkPanel shown", {},
          CloseWith("UIChooseMonkPanel", "Offset/BtnClose") + CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio},
         {TapUi("UIStudioWorkPanel", "Offset/BtnClose"), "panel UIStudioWorkPanel closed", {}, kCloseTheStudio},
     },
     kToTheEast},
    {"BenchLevelUp", kAtWork, kToTheBench + Then("UIStudioWorkPanel", "Offset/BtnUp", "UIWorkbenchGrowUpPanel"),
     CloseWith("UIWorkbenchGrowUpPanel", "Offset/BtnClose") + CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio,
     "UIWorkbenchGrowUpPanel",
     {"Offset/Need/Plate/Text_NeedStar"},
     {
         {TapBackdrop("UIWorkbenchGrowUpPanel"), "panel UIWorkbenchGrowUpPanel closed", {},
          CloseWith("UIStudioWorkPanel", "Offset/BtnClose") + kCloseTheStudio},
         // Short of stars: the level-up is refused, saying why.
         {TapUi("UIWorkbenchGrowUpPanel", "Offset/BtnOk"), "toast 香火不足"},
     },
     kToTheEast},
    {"Kitchen", kAtWork, kToTheKitchen, CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen, "UIKitchenPanel",
     {"Offset/Title/Text_Title", {kDish, 1}, "Offset/Text_des"},
     {
         // The third cooking place is locked: its button offers another one for a video.
         {TapUi("UIKitchenPanel", "Offset/FoodContent/key2/Unlock"), "panel UIKitchenAddSitePanel shown", {},
          CloseWith("UIKitchenAddSitePanel", "Offset/BtnClose") + CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen},
         {TapUi("UIKitchenPanel", "Offset/CookBookContent/CookBookClone[2]"), "",
          {{"UIKitchenPanel", "Offset/CookBookContent/CookBookClone[2]/Cur", "active"}, {"UIKitchenPanel", "Offset/Text_des", "爽脆可口的腌黄瓜。"}}},
         // A dish above the bench's level is locked: its row keeps the choice as it was.
         {TapUi("UIKitchenPanel", "Offset/CookBookContent/CookBookClone[4]"), "",
          {{"UIKitchenPanel", "Offset/CookBookContent/CookBookClone[4]/Cur", "inactive"}, {"UIKitchenPanel", "Offset/Text_des", "烤得焦香的土豆。"}}},
         {TapUi("UIKitchenPanel", "Offset/BtnGo"), "toast 需要的物品不足。"},
         {TapUi("UIKitchenPanel", "Offset/BtnUp"), "panel UIKitchenPanel closed and panel UIEquipmentPanel shown", {},
          CloseWith("UIEquipmentPanel", "Offset/BtnClose") + kLeaveTheKitchen},
         {TapUi("UIKitchenPanel", "Offset/BtnClose"), "panel UIKitchenPanel closed", {}, kLeaveTheKitchen},
     },
     kToTheWest},
    {"KitchenPlaceOffer", kAtWork, "video earned\n" + kToTheKitchen + Then("UIKitchenPanel", "Offset/FoodContent/key2/Unlock", "UIKitchenAddSitePanel"),
     CloseWith("UIKitchenAddSitePanel", "Offset/BtnClose") + CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen,
     "UIKitchenAddSitePanel",
     {},
     {
         {TapBackdrop("UIKitchenAddSitePanel"), "panel UIKitchenAddSitePanel closed", {},
          CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen},
         {TapUi("UIKitchenAddSitePanel", "Offset/BtnClose"), "panel UIKitchenAddSitePanel closed", {},
          CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen},
         {TapUi("UIKitchenAddSitePanel", "Offset/BtnAD"), "panel UIKitchenAddSitePanel closed and record.foodSiteMaxNum == 3",
          {{"UIKitchenPanel", "Offset/FoodContent/key3", "active"}}, CloseWith("UIKitchenPanel", "Offset/BtnClose") + kLeaveTheKitchen},
     },
     kToTheWest},
    {"RoomScreen", kShop, kToTheFirstHall, kLeaveTheHall, "UIRoomOnePanel",
     {"Offset/Top/Coin/Num", "Offset/Top/Star/Num"},
     {
         {TapUi("UIRoomOnePanel", "Offset/Bot/BtnGrowup"), "panel UIEquipmentPanel shown", {},
          CloseWith("UIEquipmentPanel", "Offset/BtnClose") + kLeaveTheHall},
         {TapUi("UIRoomOnePanel", "Offset/Bot/BtnReturn"), "panel UIRoomOnePanel closed and panel UIMainPanel shown", {}, ""},
     }},
    // The guest room's table held until its bar shows its buttons, then dragged three tiles east from
    // tile 110; the room keeps it in its record only once the bar says so.
    {"RoomEditBar", "guest_room_one.json", kToTheTableBar, kLeaveTheHall, "UIRoomEditPanel",
     {},
     {
         {TapUi("UIRoomEditPanel", "Offset/Btns/BtnQuit"),
          "panel UIRoomEditPanel closed and record.eqDatas_room2.2.tileIndex == 110 and object " + kGuestTable + " active"},
         {TapUi("UIRoomEditPanel", "Offset/Btns/BtnOK"), "panel UIRoomEditPanel closed and record.eqDatas_room2.2.tileIndex == 113"},
         // Back to the store: the room no longer holds the table, and shows it no more.
         {TapUi("UIRoomEditPanel", "Offset/Btns/BtnReturn"),
          "panel UIRoomEditPanel closed and record.eqDatas_room2.2.curSecondaryId == 0 and object " + kGuestTable + " inactive"},
     }},
    // A turn shows only on the table's figure; the record takes it with the bar's OK.
    {"RoomEditTurn", "guest_room_one.json", kToTheTableBar, kLeaveTheHall, "UIRoomEditPanel",
     {},
     {
         {TapUi("UIRoomEditPanel", "Offset/Btns/BtnRotate"), "", {{"UIRoomEditPanel", "Offset/Btns", "active"}}, ""},
         {TapUi("UIRoomEditPanel", "Offset/Btns/BtnOK"),
          "panel UIRoomEditPanel closed and record.eqDatas_room2.2.isRotate == true", {},
          std::nullopt, false},
     }},
    {"EquipmentShop", kShop, kToTheShop, kCloseTheShop, "UIEquipmentPanel",
     {"Offset/Title/Text", "Offset/Contents/Scroll View/Viewport/Content/key_10101/Text_Name", {kStatueLevel + "/State3/Text", 2}},
     {
         {TapUi("UIEquipmentPanel", kStatueLevel), "panel UIEquipmentInfoPanel shown", {},
          CloseWith("UIEquipmentInfoPanel", "Offset/BtnClose") + kCloseTheShop},
         {TapUi("UIEquipmentPanel", kStatueLevel + "[2]"), "panel UIEquipmentInfoPanel shown", {},
          CloseWith("UIEquipmentInfoPanel", "Offset/BtnClose") + kCloseTheShop},
         // Levels are bought in order: the one after the next names the one to buy first.
         {TapUi("UIEquipmentPanel", kStatueLevel + "[3]"), "toast 需先解锁石雕弥勒"},
         {TapBackdrop("UIEquipmentPanel", "Mask"), "panel UIEquipmentPanel closed", {}, kLeaveTheHall},
         {TapUi("UIEquipmentPanel", "Offset/BtnClose"), "panel UIEquipmentPanel closed", {}, kLeaveTheHall},
     }},
    {"EquipmentLevel", kShop, kToTheShop + Then("UIEquipmentPanel", kStatueLevel + "[2]", "UIEquipmentInfoPanel"),
     CloseWith("UIEquipmentInfoPanel", "Offset/BtnClose") + kCloseTheShop, "UIEquipmentInfoPanel",
     {"Offset/Title/Name", "Offset/Des", "Offset/Price/NeedNum", "Offset/Text_attDes1", "Offset/Text_attDes2", "Offset/Text_needDes1",
      "Offset/Need2/Content/key31/Badge/Text_Num"},
     {
         {TapBackdrop("UIEquipmentInfoPanel"), "panel UIEquipmentInfoPanel closed", {}, kCloseTheShop},
         {TapUi("UIEquipmentInfoPanel", "Offset/Need2/Content/key31"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIEquipmentInfoPanel", "Offset/BtnClose") + kCloseTheShop},
         {TapUi("UIEquipmentInfoPanel", "Offset/BtnClose"), "panel UIEquipmentInfoPanel closed", {}, kCloseTheShop},
         {TapUi("UIEquipmentInfoPanel", "Offset/Btns/BtnBuy"),
          "panel UIEquipmentInfoPanel closed and panel UIEquipmentPanel closed and toast 购买成功 and record.cumulative_equipNum == 1", {},
          kLeaveTheHall},
     }},
    // The level in use: its in-use mark is no button, and a tap on it keeps the screen.
    {"EquipmentInUse", kShop, kToTheShop + Then("UIEquipmentPanel", kStatueLevel, "UIEquipmentInfoPanel"),
     CloseWith("UIEquipmentInfoPanel", "Offset/BtnClose") + kCloseTheShop, "UIEquipmentInfoPanel",
     {"Offset/Title/Name", "Offset/Des"},
     {
         {TapUi("UIEquipmentInfoPanel", "Offset/Btns/BtnUsed"), "panel UIEquipmentInfoPanel shown"},
     }},
    {"RetainerRoster", kTour, kToTheRoster, kCloseTheRoster, "UIMonkPanel",
     {"Offset/Title/Text_title", {kRetainerRow + "/Text_Name", 1}, {kRetainerRow + "/Text_Info", 1}, {kRetainerRow + "/AttList/Text_att1", 1},
      {kRetainerRow + "/AttList/Text_att4", 1}},
     {
         {TapUi("UIMonkPanel", kRetainerRow + "/BtnGift"), "panel UIMonkBagPanel shown", {},
          CloseWith("UIMonkBagPanel", "Offset/BtnClose") + CloseWith("UIMonkPanel", "Offset/BtnClose") + kLeaveTheHall},
         {TapUi("UIMonkPanel", "Offset/BtnClose"), "panel UIMonkPanel closed", {}, kLeaveTheHall},
     }},
    {"DutyStart", kAtWork, kToTheBellTower, CloseWith("UIDutyChooseMonkPanel", "Offset/BtnClose"), "UIDutyChooseMonkPanel",
     {{kDutyMonk + "/Text_Name", 1}, "Offset/Content/key20/Badge/Text_Num", "Offset/Text_Att", "Offset/Text_Time"},
     {
         {TapBackdrop("UIDutyChooseMonkPanel"), "panel UIDutyChooseMonkPanel closed", {}, ""},
         {TapUi("UIDutyChooseMonkPanel", "Offset/BtnClose"), "panel UIDutyChooseMonkPanel closed", {}, ""},
         {TapUi("UIDutyChooseMonkPanel", "Offset/MonkList/Viewport/ContentMonk/key2/BtnBg"), "",
          {{"UIDutyChooseMonkPanel", "Offset/MonkList/Viewport/ContentMonk/key2/Cur", "active"},
           {"UIDutyChooseMonkPanel", "Offset/Text_Time", "本次当值需要时间:9分钟"}}},
         {TapUi("UIDutyChooseMonkPanel", "Offset/Content/key20"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIDutyChooseMonkPanel", "Offset/BtnClose")},
         {TapUi("UIDutyChooseMonkPanel", "Offset/BtnOk"),
          "panel UIDutyChooseMonkPanel closed and record.tower1Data.IsDoing == true and record.itemDatas.length == 1", {}, ""},
     },
     kToTheEast},
    {"DutyStartByVideo", kAtWork, "video earned\n" + kToTheBellTower, CloseWith("UIDutyChooseMonkPanel", "Offset/BtnClose"),
     "UIDutyChooseMonkPanel",
     {},
     {
         // The video stands in for the duty's offering: the bag keeps it.
         {TapUi("UIDutyChooseMonkPanel", "Offset/BtnAD"),
          "panel UIDutyChooseMonkPanel closed and record.tower1Data.IsDoing == true and record.itemDatas.length == 2", {}, ""},
     },
     kToTheEast},
    {"BeggingSpot", kTour, kToTheBeggingMap + Then("UIBegPanel", "ParentHint/Hud_hint[2]/btn", "UIBegBeginPanel"),
     CloseWith("UIBegBeginPanel", "Offset/BtnClose") + kCloseTheBeggingMap, "UIBegBeginPanel",
     {"Offset/Title/Text_Name", "Offset/Text_Des", "Offset/Text_Reward"},
     {
         {TapUi("UIBegBeginPanel", "Offset/Content/key32"), "panel UIItemInfoPanel shown", {},
          CloseWith("UIItemInfoPanel", "Offset/BtnClose") + CloseWith("UIBegBeginPanel", "Offset/BtnClose") + kCloseTheBeggingMap},
         // A team is three monks, and every monk of the temple is at work.
         {TapUi("UIBegBeginPanel", "Offset/BtnOk"), "toast 寺中空闲僧人不足3人，无法出行。"},
         {TapUi("UIBegBeginPanel", "Offset/BtnClose"), "panel UIBegBeginPanel closed", {}, kCloseTheBeggingMap},
     }},
    {"BeggingSpeedUp", kTour, "video earned\n" + kToTheBeggingMap + Then("UIBegPanel", "ParentHint/Hud_hint/btn", "UIBegAdPanel"),
     CloseWith("UIBegAdPanel", "Offset/BtnClose") + kCloseTheBeggingMap, "UIBegAdPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         {TapBackdrop("UIBegAdPanel"), "panel UIBegAdPanel closed", {}, kCloseTheBeggingMap},
         {TapUi("UIBegAdPanel", "Offset/BtnClose"), "panel UIBegAdPanel closed", {}, kCloseTheBeggingMap},
         // Ten minutes off the team's road.
         {TapUi("UIBegAdPanel", "Offset/BtnAD"), "panel UIBegAdPanel closed and record.begData.0.CountDown < 99500", {}, kCloseTheBeggingMap},
     }},
    {"BeggingPreparation", "beg_with_travel_food.json",
     kToTheBeggingMap + kBeggingReveal + Then("UIBegPanel", "ParentHint/Hud_hint[2]/btn", "UIBegBeginPanel") +
         Then("UIBegBeginPanel", "Offset/BtnOk", "UIBegReadyPanel"),
     CloseWith("UIBegReadyPanel", "Offset/BtnClose") + kCloseTheBeggingMap, "UIBegReadyPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Name", "Offset/Text_Score", "Offset/Content/11/Badge/Text_Num"},
     {
         // Travel food from the bag goes into the first free slot, and a tap on the slot gives it back.
         {TapUi("UIBegReadyPanel", "Offset/Content/11"), "",
          {{"UIBegReadyPanel", "Offset/Item1/Icon", "active"}, {"UIBegReadyPanel", "Offset/Text_Add1", "+1"},
           {"UIBegReadyPanel", "Offset/Content/11/Badge/Text_Num", "1"}},
          ""},
         {TapUi("UIBegReadyPanel", "Offset/Item1"), "",
          {{"UIBegReadyPanel", "Offset/Item1/Icon", "inactive"}, {"UIBegReadyPanel", "Offset/Text_Add1", ""},
           {"UIBegReadyPanel", "Offset/Content/11/Badge/Text_Num", "2"}},
          std::nullopt, false},
         {TapUi("UIBegReadyPanel", "Offset/BtnClose"), "panel UIBegReadyPanel closed and record.begData.1.IsDoing == false", {},
          kCloseTheBeggingMap},
         {TapUi("UIBegReadyPanel", "Offset/BtnOk"), "panel UIBegReadyPanel closed and record.begData.1.IsDoing == true", {},
          kCloseTheBeggingMap},
     }},
    {"MonkGift", kTour, kToTheRoster + Then("UIMonkPanel", kFreeRetainerRow + "/BtnGift", "UIMonkBagPanel"),
     CloseWith("UIMonkBagPanel", "Offset/BtnClose") + kCloseTheRoster, "UIMonkBagPanel",
     {"Offset/Title/Text_Title", "Offset/Content/key40/Badge/Text_Num", "Offset/Text_Info"},
     {
         // The only gift is chosen as the bag opens; a tap on it keeps it so.
         {TapUi("UIMonkBagPanel", "Offset/Content/key40"), "", {{"UIMonkBagPanel", "Offset/Content/key40/Cur", "active"}}},
         {TapUi("UIMonkBagPanel", "Offset/BtnClose"), "panel UIMonkBagPanel closed", {}, kCloseTheRoster},
         {TapUi("UIMonkBagPanel", "Offset/BtnOk"), "panel UIMonkBagPanel closed and panel UIMonkUpPanel shown and record.daily_gift == 1",
          {{"UIMonkPanel", kFreeRetainerRow + "/AttList/Text_att1", "8"}},
          CloseWith("UIMonkUpPanel", "Offset/BtnClose") + kCloseTheRoster},
     }},
    {"MonkRaised", kTour,
     kToTheRoster + Then("UIMonkPanel", kFreeRetainerRow + "/BtnGift", "UIMonkBagPanel") + Then("UIMonkBagPanel", "Offset/BtnOk", "UIMonkUpPanel"),
     CloseWith("UIMonkUpPanel", "Offset/BtnClose") + kCloseTheRoster, "UIMonkUpPanel",
     {},
     {
         {TapBackdrop("UIMonkUpPanel"), "panel UIMonkUpPanel closed", {}, kCloseTheRoster},
         {TapUi("UIMonkUpPanel", "Offset/BtnClose"), "panel UIMonkUpPanel closed", {}, kCloseTheRoster},
     }},
    {"OfflineEarnings", kTour, kTimeAway, "tap ui UIOfflinePanel Offset/BtnAD\n" + Closes("UIOfflinePanel"), "UIOfflinePanel",
     {"Offset/Title/Text_Title", "Offset/Text_Away", "Offset/Text_Time", "Offset/Text_Num"},
     {
         // Collecting is the only way out of the popup: its close button and backdrop keep it.
         {TapBackdrop("UIOfflinePanel"), "panel UIOfflinePanel shown", {}, ""},
         {TapUi("UIOfflinePanel", "Offset/BtnClose"), "panel UIOfflinePanel shown", {}, std::nullopt, false},
     }},
    {"OfflineCollected", kTour, kTimeAway, "", "UIOfflinePanel",
     {},
     {
         {TapUi("UIOfflinePanel", "Offset/BtnAD"), "panel UIOfflinePanel closed",
          {{"UIMainPanel", "Coin/Text_CoinNum", "98765432109876543210988132976"}}, ""},
     }},
    {"TimedOffers", kTour, kOffersUp, "", "UIMainPanel",
     {"BtnADPeople/Text", "BtnADMoney/Text"},
     {
         {TapUi("UIMainPanel", "BtnADMoney"), "panel UIADAddMoneyPanel shown", {},
          CloseWith("UIADAddMoneyPanel", "Offset/BtnClose")},
         {TapUi("UIMainPanel", "BtnADPeople"), "panel UIADAddPeoplePanel shown", {},
          CloseWith("UIADAddPeoplePanel", "Offset/BtnClose")},
     }},
    // Both offers keep their dimmed backdrop deaf: only the close button or the video ends them.
    // The windfall is a hundred coins for each incense: a small purse shows it apart from
    // what the temple earns meanwhile.
    {"WindfallOffer", kSmallPurse, "video earned\n" + kOffersUp + OpenFromMain("BtnADMoney", "UIADAddMoneyPanel"),
     CloseWith("UIADAddMoneyPanel", "Offset/BtnClose"), "UIADAddMoneyPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des", "Offset/Text_Num"},
     {
         {TapBackdrop("UIADAddMoneyPanel"), "panel UIADAddMoneyPanel shown"},
         {TapUi("UIADAddMoneyPanel", "Offset/BtnClose"), "panel UIADAddMoneyPanel closed", {{"UIMainPanel", "BtnADMoney", "inactive"}}, ""},
         {TapUi("UIADAddMoneyPanel", "Offset/BtnAD"), "panel UIADAddMoneyPanel closed and record.totalCoin >= 480000",
          {{"UIMainPanel", "BtnADMoney", "inactive"}}, ""},
     }},
    {"VisitorsOffer", kSmallPurse, "video earned\n" + kOffersUp + OpenFromMain("BtnADPeople", "UIADAddPeoplePanel"),
     CloseWith("UIADAddPeoplePanel", "Offset/BtnClose"), "UIADAddPeoplePanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des", "Offset/Text_Num"},
     {
         {TapBackdrop("UIADAddPeoplePanel"), "panel UIADAddPeoplePanel shown"},
         {TapUi("UIADAddPeoplePanel", "Offset/BtnClose"), "panel UIADAddPeoplePanel closed", {{"UIMainPanel", "BtnADPeople", "inactive"}}, ""},
         {TapUi("UIADAddPeoplePanel", "Offset/BtnAD"), "panel UIADAddPeoplePanel closed", {{"UIMainPanel", "BtnADPeople", "inactive"}}, ""},
     }},
    {"RescueOffer", "rescue_offered.json", kToTheRescue, kCloseTheRescue, "UISaveMonkPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des", "Offset/NeedStar/Text_NeedStar"},
     {
         {TapBackdrop("UISaveMonkPanel"), "panel UISaveMonkPanel closed", {}, kLeaveTheHall},
         {TapUi("UISaveMonkPanel", "Offset/BtnClose"), "panel UISaveMonkPanel closed and record.room12_saveCD == -1", {}, kLeaveTheHall},
         // The first retainer's rescue costs 200000 coins and runs five minutes, its widget counting down.
         {TapUi("UISaveMonkPanel", "Offset/BtnOk"), "panel UISaveMonkPanel closed and record.room12_saveCD > 0 and record.totalCoin < 200000",
          {{"UIHudPanel", kRescueWidget + "/doing", "active"}, {"UIHudPanel", kRescueWidget + "/ok", "inactive"}}, kLeaveTheHall},
     }},
    {"RescueEnded", "rescue_ended.json", kToTheRescueEnded, kLeaveTheHall,
     "UIHudPanel",
     {kRescueWidget + "/ok/btn_ok/Text"},
     {
         // The rescued retainer joins, and the board may offer the next one.
         {TapUi("UIHudPanel", kRescueWidget + "/ok/btn_ok"),
          "record.room12_saveCD == -1 and record.monkDatas.11.id == 11 and panel UIMonkNewPanel shown and "
          "object Game/GameMap/Rooms/Room12/AddPeople active",
          {}, kGreetTheRescued},
     }},
    {"RescuedRetainer", "rescue_ended.json", kToTheRescueEnded + kClaimTheRescued, kGreetTheRescued, "UIMonkNewPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         // A rescue is claimed once: the close button is tapped on the way back from the claim above.
         {TapBackdrop("UIMonkNewPanel"), "panel UIMonkNewPanel closed and panel UIMonkInfoPanel shown", {}, kLeaveTheRescuedCard},
     }},
    // A working field's and a working bench's widget offer to end the work by a video.
    {"FieldSpeedUp", kTour, "video earned\n" + kToTheFarm + Then("UIHudPanel", "ParentFarm/Hud_farm/btn_ad", "UIADGetFarmRewardPanel"),
     CloseWith("UIADGetFarmRewardPanel", "Offset/BtnClose") + kCloseTheFarm, "UIADGetFarmRewardPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         {TapBackdrop("UIADGetFarmRewardPanel"), "panel UIADGetFarmRewardPanel closed", {}, kCloseTheFarm},
         {TapUi("UIADGetFarmRewardPanel", "Offset/BtnClose"), "panel UIADGetFarmRewardPanel closed", {}, kCloseTheFarm},
         {TapUi("UIADGetFarmRewardPanel", "Offset/BtnAD"),
          "panel UIADGetFarmRewardPanel closed and record.farmFieldDatas.1.curCountdown < 1", {}, kCloseTheFarm},
     },
     kToTheEast},
    {"BenchSpeedUp", kTour,
     "video earned\n" + kToTheStudio + Then("UIHudPanel", "ParentWorkbench/Hud_workBench/btn_ad", "UIADGetStudioRewardPanel"),
     CloseWith("UIADGetStudioRewardPanel", "Offset/BtnClose") + kCloseTheStudio, "UIADGetStudioRewardPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         {TapBackdrop("UIADGetStudioRewardPanel"), "panel UIADGetStudioRewardPanel closed", {}, kCloseTheStudio},
         {TapUi("UIADGetStudioRewardPanel", "Offset/BtnClose"), "panel UIADGetStudioRewardPanel closed", {}, kCloseTheStudio},
         {TapUi("UIADGetStudioRewardPanel", "Offset/BtnAD"),
          "panel UIADGetStudioRewardPanel closed and record.workbenchDatas.1.curCountdown < 1", {}, kCloseTheStudio},
     },
     kToTheEast},
    // A monk asleep in the dormitory: the room's video offer takes ten minutes off every rest.
    {"WakeAllOffer", "monk_asleep.json",
     "video earned\n" + kToTheDormitory + Then("UIRoomOnePanel", "Offset/Bot/BtnWakeUpAd", "UIMonkWakeUpAllByADPanel"),
     CloseWith("UIMonkWakeUpAllByADPanel", "Offset/BtnClose") + kLeaveTheHall, "UIMonkWakeUpAllByADPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         {TapBackdrop("UIMonkWakeUpAllByADPanel"), "panel UIMonkWakeUpAllByADPanel closed", {}, kLeaveTheHall},
         {TapUi("UIMonkWakeUpAllByADPanel", "Offset/BtnClose"), "panel UIMonkWakeUpAllByADPanel closed", {}, kLeaveTheHall},
         {TapUi("UIMonkWakeUpAllByADPanel", "Offset/BtnAD"),
          "panel UIMonkWakeUpAllByADPanel closed and record.monkDatas.1.sleepCountdown < 4500", {}, kLeaveTheHall},
     },
     kToTheWest},
    {"StoryDialogue", kStory, kToTheStory, kToTheQuestion.substr(kToTheStory.size()) + kDeclineTheStory, "UIPlotPanel",
     {"Offset/NameBoard/Text_Name", "Offset/Text_des"},
     {
         // A tap while the line types out shows it whole; the next one goes on to the second line,
         // which types out in turn (the mark that asks for a tap gone meanwhile).
         {TapBackdrop("UIPlotPanel"), "object Offset/Next active",
          {{"UIPlotPanel", "Offset/Text_des", "住持，寺里现在情况是困难了些。"}, {"UIPlotPanel", "Offset/Btns", "inactive"}}, ""},
         {TapBackdrop("UIPlotPanel"), "", {{"UIPlotPanel", "Offset/Next", "inactive"}},
          std::string("seconds 3\n") + kGoOn + kDeclineTheStory + "wait until record.plotDatas_pos1.0.isComplete == true within 1\n", false},
     }},
    // The question's first answer brings the visitor's savings; the second, on the way out above, nothing.
    {"StoryQuestion", kStory, kToTheQuestion, kDeclineTheStory, "UIPlotPanel",
     {"Offset/Text_des", "Offset/Btns/BtnA/Text_A", "Offset/Btns/BtnB/Text_B"},
     {
         {TapUi("UIPlotPanel", "Offset/Btns/BtnA"),
          "panel UIPlotPanel closed and panel UIRewardInfoPanel shown and record.plotDatas_pos1.0.isComplete == true",
          {{"UIRewardInfoPanel", "Offset/Content/key1/Badge/Text_Num", "100"}}, CloseWith("UIRewardInfoPanel", "Offset/Btns/BtnOK")},
     }},
    {"DutySpeedUp", kTour, "video earned\ntap ui UIHudPanel ParentTower/Hud_tower/btn\n" + Opens("UIADDutyGetRewardPanel"),
     CloseWith("UIADDutyGetRewardPanel", "Offset/BtnClose"), "UIADDutyGetRewardPanel",
     {"Offset/Title/Text_Title", "Offset/Text_Des"},
     {
         {TapBackdrop("UIADDutyGetRewardPanel"), "panel UIADDutyGetRewardPanel closed", {}, ""},
         {TapUi("UIADDutyGetRewardPanel", "Offset/BtnClose"), "panel UIADDutyGetRewardPanel closed", {}, ""},
         // The video ends the duty at once.
         {TapUi("UIADDutyGetRewardPanel", "Offset/BtnAD"), "panel UIADDutyGetRewardPanel closed and record.tower1Data.CountDown <= 0", {}, ""},
     }},
};

// The script of one stop: from the map, each tap in turn on the screen freshly opened, the
// interface dumped as the screen opens and after each tap.
std::string TourScript(const Stop& stop) {
  std::ostringstream script;
  script << "call \"" << (fs::path(PLAY_DIR) / "scripts/steps/enter_the_game.script").string() << "\"\n" << Opens("UIMainPanel") << kSettle
         << stop.camera;
  for (size_t i = 0; i < stop.taps.size(); ++i) {
    const Tap& tap = stop.taps[i];
    if (tap.fromTheMap) script << stop.open << kSettle;
    if (i == 0) script << "dump ui as opened\n";
    script << "tap " << tap.target << "\n";
    if (!tap.brings.empty()) script << "wait until " << tap.brings << " within 3\n";
    script << kSettle << "dump ui as tap" << i << "\n";
    script << tap.back.value_or(stop.close);
    if (i + 1 == stop.taps.size() || stop.taps[i + 1].fromTheMap) script << Opens("UIMainPanel") << kSettle;
  }
  return script.str();
}

// The record the stop starts from: its fixture, or the copy of it as of today.
fs::path Record(const Stop& stop, const fs::path& folder) {
  const fs::path fixture = fs::path(PLAY_DIR) / "fixtures" / stop.fixture;
  if (stop.today.is_null()) return fixture;
  nlohmann::json record = nlohmann::json::parse(std::ifstream(fixture));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char midnight[32];
  std::strftime(midnight, sizeof midnight, "%m/%d/%Y 00:00:00", &local);
  record["lastRefreshDaliyDate"] = midnight;
  record.update(stop.today);
  const fs::path copy = folder / "record_of_today.json";
  std::ofstream(copy) << record.dump(1);
  return copy;
}

class Tour : public testing::TestWithParam<Stop> {};

TEST_P(Tour, EveryControlAnswersItsTap) {
  const Stop& stop = GetParam();
  TempDir home;
  const fs::path script = home.path() / "tour.script";
  { std::ofstream(script) << TourScript(stop); }
  const auto run = test_support::RunProgramKeepingErrors(
      std::string(TEMPLE_HEADLESS_BIN) + " --data-dir '" + home.path().string() + "' --language 40 --record '" +
      Record(stop, home.path()).string() + "' --script '" + script.string() + "'");
  for (const std::string& line : test_support::UnwantedLogLines(home.path())) ADD_FAILURE() << line;
  ASSERT_EQ(run.status, 0) << run.err << "\n" << TourScript(stop);

  const auto dumps = play::LabelledDumps(run.out);
  const auto opened = play_dump::Interface::Parse(dumps.at("opened").get<std::string>());
  for (const Filled& filled : stop.filled) {
    const auto copies = opened.All(stop.panel, filled.path);
    ASSERT_GE(copies.size(), std::max<size_t>(filled.copy, 1)) << stop.panel << " has too few " << filled.path;
    for (size_t i = 0; i < copies.size(); ++i) {
      if (filled.copy != 0 && filled.copy != i + 1) continue;
      EXPECT_NE(copies[i].text, "") << stop.panel << " " << filled.path << " (copy " << i + 1 << ") is blank";
    }
  }
  for (size_t i = 0; i < stop.taps.size(); ++i) {
    const auto after = play_dump::Interface::Parse(dumps.at("tap" + std::to_string(i)).get<std::string>());
    for (const Shows& shows : stop.taps[i].shows) {
      const play_dump::Control control = after.One(shows.panel, shows.path);
      const std::string state = shows.state == "active" || shows.state == "inactive"
                                    ? (control.active ? "active" : "inactive")
                                    : control.text;
      EXPECT_EQ(state, shows.state) << "after the tap on " << stop.taps[i].target << ": " << shows.panel << " " << shows.path;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::ValuesIn(kStops),
                         [](const testing::TestParamInfo<Stop>& each) { return std::string(each.param.name); });

}  // namespace
